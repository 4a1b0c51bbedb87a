#pragma once
// The amount screens of the 1099 form types, each a configuration of the one
// amount screen frame made in the form type's place and completed by the
// registry (f1099/registry/FormTypes.h), registered by its screen name so the
// payee screen's Zoom can open it.
#include "AmountConfig.h"

#include <vector>

namespace tw::f1099 {

// Every form type's amount screen configuration, in registry order.
const std::vector<const AmountScreenConfig*>& amountScreenConfigs();

// Makes every amount screen known by its name ("frm1099MiscDE", ...).
void registerAmountScreens();

}  // namespace tw::f1099
