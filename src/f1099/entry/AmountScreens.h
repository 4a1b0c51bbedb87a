#pragma once
// The amount screens of the 1099 form types, each a configuration of the one
// amount screen frame, registered by its screen name so the payee screen's
// Zoom can open it.
#include "AmountConfig.h"

#include <vector>

namespace tw::f1099 {

// Every form type's amount screen configuration.
const std::vector<const AmountScreenConfig*>& amountScreenConfigs();

// The configuration of a screen by its name, or nullptr.
const AmountScreenConfig* amountScreenConfig(const QString& formName);

// Makes every amount screen known by its name ("frm1099MiscDE", ...).
void registerAmountScreens();

// Each form type's configuration (src/f1099/entry/forms/).
const AmountScreenConfig& form1099MiscConfig();
const AmountScreenConfig& form1099SConfig();
const AmountScreenConfig& form1099PatrConfig();
const AmountScreenConfig& form1098TConfig();
const AmountScreenConfig& form1099CConfig();
const AmountScreenConfig& form1099OidConfig();
const AmountScreenConfig& form1099GConfig();
const AmountScreenConfig& form1099NecConfig();
const AmountScreenConfig& form1099IntConfig();
const AmountScreenConfig& form1099DivConfig();
const AmountScreenConfig& form1099RConfig();
const AmountScreenConfig& form1098Config();
const AmountScreenConfig& form1099BConfig();
const AmountScreenConfig& form5498Config();

}  // namespace tw::f1099
