#include "f1099/efile/StateTables.h"

namespace tw::f1099::efile {

namespace {

struct StateCode {
    const char* state;
    const char* cfsf;
};

constexpr StateCode kStateCodes[] = {
    {"AZ", "04"}, {"AR", "05"}, {"CA", "  "}, {"CO", "  "}, {"CT", "  "}, {"DE", "  "}, {"GA", "  "},
    {"HI", "15"}, {"IN", "18"}, {"IA", "19"}, {"IL", "17"}, {"KY", "  "}, {"KS", "20"}, {"ME", "23"},
    {"MA", "  "}, {"MI", "  "}, {"MN", "  "}, {"MS", "  "}, {"MO", "29"}, {"MT", "  "}, {"NM", "35"},
    {"NC", "  "}, {"ND", "  "}, {"NJ", "  "}, {"OK", "40"}, {"OR", "  "}, {"SC", "45"}, {"VA", "51"},
    {"VT", "  "}, {"WI", "55"}, {"WV", "  "},
};

// The form types a state takes, as form type codes: DIV "1", INT "6",
// MISC "A", NEC "E", PATR "7", R "9"; nullptr: every type.
constexpr const char* MiscNecR = "AE9";
constexpr const char* DivIntMiscNecR = "16AE9";

// Name templates: {T} the form type's short name (DIV, INT, MISC, NEC, PATR,
// R), {YY} the last two digits of the payment year, {BEN} the transmitter
// BEN, {STAMP} the moment as yyyyMMddhhmm.
struct StateFiles {
    const char* state;
    const char* types;
    const char* main;
    const char* addOn;
    const char* name;  // in the support message's title
    const char* support;
};

constexpr StateFiles kStateFiles[] = {
    {"NM", MiscNecR, "NM1099{T}.txt", nullptr, "New Mexico",
     "1099-Misc, 1099-Nec and 1099-R filings only are supported for New Mexico."},
    {"WI", MiscNecR, "WI1099{T}.txt", nullptr, "Wisconsin", "Wisconsin accepts 1099-Misc, 1099-Nec or 1099-R filings only."},
    {"WV", DivIntMiscNecR, "1099REPORT.txt", nullptr, "West Viginia",
     "For West Virginia 1099-Div, 1099-Int, 1099-Misc, 1099-Nec or 1099-R filings only are supported."},
    {"KY", DivIntMiscNecR, "1099REPORT.txt", nullptr, "Kentucky",
     "For Kentucky 1099-Div, 1099-Int, 1099-Misc, 1099-Nec or 1099-R filings only are supported."},
    {"IL", DivIntMiscNecR, "IRSTAX.001", nullptr, "Illinois",
     "For Illinois 1099-Div, 1099-Int, 1099-Misc, 1099-Nec or 1099-R filings only are currently supported."},
    // Oklahoma takes the file under its report name.
    {"OK", "16AE79", "1099{T}REPORT_2022.TXT", nullptr, "Oklahoma",
     "For Oklahoma 1099-Div, 1099-Int, 1099-Misc, 1099-Nec, 1099-Patr or 1099-R filings only are supported."},
    {"AR", nullptr, "irstax.txt", nullptr, "", ""},
    {"CA", nullptr, "irstax.txt", nullptr, "", ""},
    {"CT", MiscNecR, "CTTAX2022{T}.txt", "CT1096.csv", "Connecticut",
     "For Connecticut 1099-Misc, 1099-NEC or 1099-R filings only are supported."},
    {"DE", MiscNecR, "DE1099{T}", nullptr, "Delaware", "Delaware accepts 1099-Misc, 1099-Nec or 1099-R filings only."},
    {"IA", DivIntMiscNecR, "IAIR-{BEN}-{STAMP}.txt", nullptr, "Iowa",
     "For Iowa 1099-Div, 1099-Int, 1099-Misc, 1099-Nec or 1099-R filings only are supported."},
    {"IN", DivIntMiscNecR, "irstax.001", nullptr, "Indiana",
     "Only 1099-Div, 1099-Int, 1099-Misc, 1099-Nec and 1099-R filings are supported for Indiana."},
    {"MA", nullptr, "irstax.txt", nullptr, "", ""},
    {"ME", nullptr, "irstax.txt", nullptr, "", ""},
    {"MN", nullptr, "irstax.txt", nullptr, "", ""},
    {"MS", nullptr, "MS1099.txt", nullptr, "", ""},
    {"MO", nullptr, "irstax.txt", nullptr, "", ""},
    {"NC", MiscNecR, "IRSTAX.txt", "NC3RETURN.txt", "North Carolina",
     "1099-Misc, 1099-Nec or 1099-R filings only are supported for North Carolina."},
    {"NJ", DivIntMiscNecR, "NJ1099{T}.txt", "W3NJ1099{T}.txt", "New Jersey",
     "1099-Div, 1099-Int, 1099-Misc, 1099-NEC or 1099-R filings only are supported for New Jersey."},
    {"OR", MiscNecR, "OR1099{T}.txt", nullptr, "Oregon", "Oregon accepts 1099-Misc, 1099-NEC or 1099-R filings only."},
    {"SC", MiscNecR, "SC1099_{YY}.txt", nullptr, "South Carolina",
     "Only 1099-Misc, 1099-NEC or 1099-R filings are supported for SC."},
    {"VA", MiscNecR, "1099{T}2022.txt", nullptr, "Virginia", "Virginia accepts 1099-Misc, 1099-NEC or 1099-R filings."},
    {"VT", MiscNecR, "irstax.001", "WH434.txt", "Vermont",
     "1099-Misc, 1099-Nec or 1099-R filings only are supported for Vermont."},
};

QString typeName(const QString& formCode) {
    static const char* const names[][2] = {{"1", "DIV"}, {"6", "INT"}, {"A", "MISC"}, {"E", "NEC"}, {"7", "PATR"}, {"9", "R"}};
    for (const auto& n : names)
        if (formCode == QLatin1String(n[0])) return QString::fromLatin1(n[1]);
    return QString();
}

QString fill(const char* pattern, const QString& formCode, const QString& year, const QString& ben, const QDateTime& now) {
    QString s = QString::fromLatin1(pattern);
    s.replace(QLatin1String("{T}"), typeName(formCode));
    s.replace(QLatin1String("{YY}"), year.right(2));
    s.replace(QLatin1String("{BEN}"), ben);
    s.replace(QLatin1String("{STAMP}"), now.toString(QStringLiteral("yyyyMMddHHmm")));
    return s;
}

}  // namespace

QString cfsfCodeOf(const QString& state) {
    for (const StateCode& s : kStateCodes)
        if (state == QLatin1String(s.state)) return QString::fromLatin1(s.cfsf);
    return QString();
}

StateFileNames stateFileNames(const QString& state, const QString& formCode, const QString& paymentYear,
                              const QString& transmitterBen, const QDateTime& now) {
    StateFileNames out;
    out.main = QStringLiteral("irstax.001");
    if (state.isEmpty()) return out;
    for (const StateFiles& s : kStateFiles) {
        if (state != QLatin1String(s.state)) continue;
        if (s.types && (formCode.size() != 1 || !QByteArray(s.types).contains(formCode.at(0).toLatin1()))) {
            out.accepted = false;
            out.supportTitle = QString::fromLatin1(s.name) + QStringLiteral(" State Filing");
            out.supportText = QString::fromLatin1(s.support);
            return out;
        }
        out.main = fill(s.main, formCode, paymentYear, transmitterBen, now);
        if (s.addOn) out.addOn = fill(s.addOn, formCode, paymentYear, transmitterBen, now);
        return out;
    }
    return out;
}

}  // namespace tw::f1099::efile
