#pragma once
// The current-folder helpers live with the other temporary folders.
#include "TempFolder.h"
