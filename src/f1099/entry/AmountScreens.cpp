/*
 * Collects the configuration of each registered form type once, on the first call, and registers a
 * factory per screen name; the factories keep the configuration's address, so it must outlive
 * them.
 */
#include "AmountScreens.h"
#include "AmountScreen.h"
#include "f1099/registry/FormTypes.h"

namespace tw::f1099 {

const std::vector<const AmountScreenConfig*>& amountScreenConfigs() {
    static const std::vector<const AmountScreenConfig*> configs = [] {
        std::vector<const AmountScreenConfig*> v;
        for (const FormType& t : formTypes()) v.push_back(&amountScreenConfigOf(t));
        return v;
    }();
    return configs;
}

void registerAmountScreens() {
    for (const AmountScreenConfig* c : amountScreenConfigs())
        ui::Forms::registerFactory(c->formName, [c] { return new AmountScreen(*c); });
}

}  // namespace tw::f1099
