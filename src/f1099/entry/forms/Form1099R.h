#pragma once
// Form 1099-R (distributions from pensions, annuities, retirement plans and
// IRAs) amount screen.

namespace tw::f1099 {

struct AmountScreenConfig;
const AmountScreenConfig& form1099RConfig();

}  // namespace tw::f1099
