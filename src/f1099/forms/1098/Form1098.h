#pragma once
// Form 1098 (mortgage interest statement) amount screen: its rules that can
// be tried without a window.
#include <QString>

namespace tw::f1099 {

// The check of the mortgage acquisition date (box 11) on Enter. The value is
// the eight digits YYYYMMDD typed, or eight "0" characters for a mortgage
// not acquired in the tax year.
struct AcquisitionDateCheck {
    enum Outcome {
        Accepted,    // the focus moves on
        SetToZeros,  // an empty box becomes "00000000" and the focus moves on
        Incomplete,  // fewer than eight characters: nothing happens
        Refused,     // the message; the value and the focus stay
    };
    Outcome outcome;
    QString message;
    QString title;
};
AcquisitionDateCheck checkAcquisitionDate(const QString& digits);

}  // namespace tw::f1099
