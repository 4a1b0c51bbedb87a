#pragma once
// The Social Security and Medicare amounts of a Form W-2 for tax year 2022,
// as the W-2 amount screen derives them while a W-2 is keyed in, and the
// warnings it gives about withholding that looks too high.
//
// All arithmetic is exact decimal: an amount times a rate is formed exactly
// and rounded to cents with an exact half going to the even cent, so that
// 10.00 x 1.45% gives 0.14 and 200,000.50 gives a Medicare tax of 2,900.01.
#include "platform/core/Currency.h"

#include <QString>
#include <optional>

namespace tw::w2::socsec {

// A rate in ten-thousandths (620 is 6.2%), so products stay exact.
struct Rate {
    std::int64_t perTenThousand;
};

// amount x rate, exact, rounded to cents (half to even).
Currency roundedProduct(Currency amount, Rate rate);
// An amount rounded to cents (half to even).
Currency roundedToCents(Currency amount);

// ---- Constants of 2022 ----
// The figures of the year; the others are computed from them.
inline const Currency WageBase = Currency::fromCents(14'700'000);
inline constexpr Rate SocialSecurityRate{620};
inline constexpr Rate MedicareRate{145};
inline const Currency MedicareThreshold = Currency::fromCents(20'000'000);
inline constexpr Rate MedicareRateAboveThreshold{235};
inline constexpr Rate FederalWithholdingRatio{5000};
inline constexpr Rate StateWithholdingRatio{1000};
inline constexpr Rate LocalWithholdingRatio{500};

// Social Security wage base: box 3 never exceeds it. The W-2 filing's wage
// record takes boxes 3 and 7 together up to it (w2/efile/FederalRecords).
// Box 5 at or above a cent more takes the wage base as its box 3.
inline const Currency WageBaseTest = WageBase + Currency::fromCents(1);
// Box 5 at or above a cent more than the Medicare threshold takes the
// Medicare formula above the threshold, which adds the tax on the threshold.
inline const Currency MedicareThresholdTest = MedicareThreshold + Currency::fromCents(1);
inline const Currency MedicareTaxOnThreshold = roundedProduct(MedicareThreshold, MedicareRate);
// Social Security tax withheld above its rate of the wage base is warned
// about, and refused by the W-2 filing's wage record.
inline const Currency SocialSecurityTaxLimit = roundedProduct(WageBase, SocialSecurityRate);

// ---- Derivation from box 5 (Medicare wages and tips) ----
struct MedicareDerivation {
    Currency ssWages;      // box 3: box 5, or the wage base above it
    Currency ssTax;        // box 4: 6.2% of box 3, rounded
    Currency medicareTax;  // box 6: 1.45%, or 2.35% above 200,000 plus 2,900
};
MedicareDerivation deriveFromMedicareWages(Currency box5);

// ---- Tips (box 7) taken out of the Social Security wages (box 3) ----
// What the tips rule left behind: the Social Security wages it took the tips
// from, and the box 3 it wrote. While box 3 still shows that amount, a later
// pass of the rule takes the tips from the same wages again instead of from
// the already reduced box 3, so the tips come off once however often the
// rule runs.
struct TipsMemory {
    Currency wages;
    Currency box3;
};
struct TipsOutcome {
    std::optional<Currency> box3;       // the new box 3, when it changes
    std::optional<TipsMemory> memory;   // what to remember for the next pass
};
// The first case that applies: box 3 shows box 1, box 3 shows box 5, or box 3
// is the wage base; those wages less the tips (never below 0.00) become
// box 3. No tips, or none of the cases, change nothing. Box 4 is not touched.
TipsOutcome applyTips(Currency box1, Currency box5, Currency box3, Currency tips,
                      const std::optional<TipsMemory>& memory);

// ---- Warnings (shown with an OK button; they change nothing) ----
struct Warning {
    QString title;
    QString text;
    int style;  // message box buttons and icon
};
// Box 2 above half of box 1.
std::optional<Warning> federalWarning(Currency box1, Currency box2);
// Box 4 above the Social Security tax limit; Enter and leaving the field
// title it differently.
std::optional<Warning> socialSecurityTaxWarning(Currency box4, bool onEnter);
// Box 17 above 10% of box 16 of state line 'A' or 'B'.
std::optional<Warning> stateWarning(char line, Currency stateWages, Currency stateTax);
// Box 19 above 5% of box 18 of state line 'A' or 'B'.
std::optional<Warning> localWarning(char line, Currency localWages, Currency localTax);

}  // namespace tw::w2::socsec
