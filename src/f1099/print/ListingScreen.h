#pragma once
// The 1099 listing screens use the listing screens' shared helpers.
#include "printing/ListingScreen.h"

namespace tw::f1099 {
using printing::choosePrinter;
using printing::fitCaption;
using printing::placeOption;
using printing::useButtonFont;
}  // namespace tw::f1099
