#include "AmountScreens.h"
#include "AmountScreen.h"

namespace tw::f1099 {

const std::vector<const AmountScreenConfig*>& amountScreenConfigs() {
    // One line per form type.
    static const std::vector<const AmountScreenConfig*> configs = {
        &form1099MiscConfig(),
        &form1099SConfig(),
        &form1099PatrConfig(),
        &form1098TConfig(),
        &form1099CConfig(),
        &form1099OidConfig(),
        &form1099GConfig(),
        &form1099NecConfig(),
        &form1099IntConfig(),
        &form1099DivConfig(),
        &form1099RConfig(),
        &form1098Config(),
        &form1099BConfig(),
        &form5498Config(),
    };
    return configs;
}

const AmountScreenConfig* amountScreenConfig(const QString& formName) {
    for (const AmountScreenConfig* c : amountScreenConfigs())
        if (c->formName.compare(formName, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

void registerAmountScreens() {
    for (const AmountScreenConfig* c : amountScreenConfigs())
        ui::Forms::registerFactory(c->formName, [c] { return new AmountScreen(*c); });
}

}  // namespace tw::f1099
