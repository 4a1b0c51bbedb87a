#pragma once
// Includes a header of a layer above through angle brackets, which the
// compiler finds under src as well as a quoted include.
#include <w2/Rows.h>
