#pragma once
// A header of the upper layer that includes headers of the layer it stands
// on, quoted and through angle brackets: the check lets both through.
#include "filing/Quoted.h"
#include <filing/Quoted.h>
