#pragma once
// A header of the lower layer that includes only what it stands on.
#include "filing/Angled.h"
