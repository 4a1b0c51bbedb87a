/*
 * Does the Social Security, Medicare and tips arithmetic for W-2 wages, and tests withheld amounts
 * against limits. The functions hold no state: callers pass in box amounts and get back derived
 * values or an optional warning to show. Rate calculations go through one product routine that
 * rounds to whole cents, so derived taxes and warning limits round alike. The tips calculation is
 * repeatable only if the caller hands the memory it returns to the next call.
 */
#include "SocialSecurity.h"

#include "platform/ui/Dialogs.h"

#include <algorithm>

namespace tw::w2::socsec {

namespace {
// Divides by d (> 0), an exact half going to the even quotient.
std::int64_t divHalfEven(std::int64_t v, std::int64_t d) {
    // Division truncates toward zero and the remainder takes the sign of v, hence the absolute
    // value below and the step away from zero. With d = 2, 5 gives 2 (tie, already even), 7 gives
    // 4 and -7 gives -4.
    std::int64_t q = v / d, r = v % d;
    if (r == 0) return q;
    const std::int64_t twice = 2 * (r < 0 ? -r : r);
    if (twice > d || (twice == d && q % 2 != 0)) q += v < 0 ? -1 : 1;
    return q;
}
}  // namespace

Currency roundedProduct(Currency amount, Rate rate) {
    // raw is in ten-thousandths of a dollar, the rate in ten-thousandths:
    // the product is in units of 1e-8 dollars; a cent is 1e6 of them.
    std::int64_t product;
    if (__builtin_mul_overflow(amount.raw(), rate.perTenThousand, &product)) {
        // Beyond any amount a field holds; fall back on the currency's own product.
        return amount.timesRate(double(rate.perTenThousand) / 10000.0).roundedToCentsHalfEven();
    }
    // For example, $1.00 (raw 10,000) at 50 ten-thousandths is 500,000, exactly half a cent, and
    // gives 0 cents; $3.00 gives 1,500,000 and rounds to 2 cents.
    return Currency::fromCents(divHalfEven(product, 1'000'000));
}

Currency roundedToCents(Currency amount) { return amount.roundedToCentsHalfEven(); }

MedicareDerivation deriveFromMedicareWages(Currency box5) {
    MedicareDerivation d;
    // The tax below is taken from these capped wages, not from box 5, so the two results stay
    // consistent.
    d.ssWages = box5 >= WageBaseTest ? WageBase : box5;
    d.ssTax = roundedProduct(d.ssWages, SocialSecurityRate);
    // Above the threshold only the excess is multiplied by the higher rate; the tax on the
    // threshold itself is added as a fixed amount.
    if (box5 >= MedicareThresholdTest)
        d.medicareTax = roundedProduct(box5 - MedicareThreshold, MedicareRateAboveThreshold) + MedicareTaxOnThreshold;
    else
        d.medicareTax = roundedProduct(box5, MedicareRate);
    return d;
}

TipsOutcome applyTips(Currency box1, Currency box5, Currency box3, Currency tips,
                      const std::optional<TipsMemory>& memory) {
    // Tips larger than the wages leave zero, never a negative box 3.
    const auto lessTips = [&](Currency wages) {
        const Currency rest = wages - tips;
        return rest < Currency() ? Currency() : rest;
    };
    TipsOutcome out;
    // This comes before the test for zero tips so that clearing the tips restores the full wages.
    // With wages 1,000 and tips 100, box 3 becomes 900; tips of 150 then give 850, not 750, and
    // tips of 0 give 1,000 again.
    if (memory && memory->box3 == box3) {
        // Box 3 is still what an earlier pass wrote: take the tips, as they
        // stand now, from the same wages.
        const Currency next = lessTips(memory->wages);
        if (next != box3) out.box3 = next;
        out.memory = TipsMemory{memory->wages, next};
        return out;
    }
    if (tips <= Currency()) return out;
    Currency wages;
    // Whichever test matches, the wages equal box 3. The tests only decide whether box 3 still
    // holds a full wage figure; any other value is left alone and no memory is set.
    if (box1 == box3) wages = box1;
    else if (box5 == box3) wages = box5;
    else if (box3 == WageBase) wages = WageBase;
    else return out;
    const Currency next = lessTips(wages);
    if (next != box3) out.box3 = next;
    out.memory = TipsMemory{wages, next};
    return out;
}

std::optional<Warning> federalWarning(Currency box1, Currency box2) {
    // Both sides are in whole cents, and an amount equal to the limit passes.
    if (roundedToCents(box2) <= roundedProduct(box1, FederalWithholdingRatio)) return std::nullopt;
    return Warning{QStringLiteral("Reasonableness of Federal Income Tax Withheld"),
                   QStringLiteral("Please review the amount of federal income tax withheld in box 2 for reasonableness. "
                                  "If the amount entered is the amount you intended, no action is required. If it is "
                                  "not, click on box 2 and enter the correct amount."),
                   ui::mb::OKOnly | ui::mb::Information};
}

std::optional<Warning> socialSecurityTaxWarning(Currency box4, bool onEnter) {
    if (box4 <= SocialSecurityTaxLimit) return std::nullopt;
    // The moment of the check changes only the title, not the limit or the text.
    return Warning{onEnter ? QStringLiteral("Social Security Tax Withheld") : QStringLiteral("Social Security Tax Error"),
                   QStringLiteral("The amount of Social Security Tax Withheld exceeds the maximum limit. Please review "
                                  "the amounts entered in Boxes 3, 4, and 7."),
                   ui::mb::OKOnly | ui::mb::Exclamation};
}

std::optional<Warning> stateWarning(char line, Currency stateWages, Currency stateTax) {
    if (roundedToCents(stateTax) <= roundedProduct(stateWages, StateWithholdingRatio)) return std::nullopt;
    // The line letter completes the box name, so 'a' gives "Box 17a", which replaces both %1 marks
    // in the text.
    const QString box = QStringLiteral("Box 17") + QChar(line);
    return Warning{QStringLiteral("Reasonableness of State Income Tax Withheld"),
                   QStringLiteral("Please review the amount of state income tax withheld in %1 for reasonableness. If "
                                  "the amount entered is the amount you intended, no action is required. If it is not, "
                                  "click on %1 and enter the correct amount.")
                       .arg(box),
                   ui::mb::OKOnly | ui::mb::Information};
}

std::optional<Warning> localWarning(char line, Currency localWages, Currency localTax) {
    if (roundedToCents(localTax) <= roundedProduct(localWages, LocalWithholdingRatio)) return std::nullopt;
    const QString box = QStringLiteral("Box 19") + QChar(line);
    return Warning{QStringLiteral("Reasonableness of Local Tax Withheld"),
                   QStringLiteral("The amount of local income tax entered in %1 seems unreasonably high. Please review. "
                                  "If the amount entered is the amount you intended, no action is required. If it is "
                                  "not, click on %1 and enter the correct amount.")
                       .arg(box),
                   ui::mb::OKOnly | ui::mb::Information};
}

}  // namespace tw::w2::socsec
