#include "f1099/efile/StateData.h"

#include "f1099/efile/FireForm.h"

#include "filing/FixedFields.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Vb.h"

namespace tw::f1099::efile {

namespace {

using tw::Currency;
using filing::PadField;

QString padL(const QString& s, int w, const char* fill = " ") {
    return PadField(s, w, QStringLiteral("L"), QString::fromLatin1(fill));
}
QString padR(const QString& s, int w) { return PadField(s, w, QStringLiteral("R"), QStringLiteral(" ")); }
QString amountText(Currency v) {
    // The 12-character cents form of a state income amount inside the special
    // data entries; such amounts are never negative on the forms that carry them.
    return PadField(filing::centsDigits(v < Currency() ? -v : v), 12, QStringLiteral("R"), QStringLiteral("0"));
}
// What the form type of the run gives a state filing.
const FireState& stateOf(const RunValues& r) {
    static const FireState none;
    const FireForm* form = fireFormOf(r.formCode);
    return form ? form->state : none;
}

[[noreturn]] void stop(const QString& title, const QString& text, bool exclamation = false) {
    throw StateDataStop(title, text, exclamation);
}

// What the special data entries of a state are made from.
struct SpecialCtx {
    const RunValues& run;
    const PayerStateValues& payer;
    const DollarsRow& d;
    const QString& payeeName;
    QString digits;      // of the state id of the record's line
    QString incomeText;  // the state income as 12 cents digits (zeros outside MISC, NEC, R)
    bool first;          // the record's first state line
    bool miscNecR;       // a form type reporting a state income: 1099-MISC, 1099-NEC or 1099-R
    bool r;              // the states' rules for 1099-R
    bool oregonIncome;   // Oregon's SSN entries carry the income
};

// The abbreviation of the filed state, which some states' entries repeat.
QString stateOfRun(const SpecialCtx& c) { return QString::fromLatin1(c.run.row().abbreviation); }

void iowaEntries(const SpecialCtx& c, PayeeStateData& s) {
    if (c.digits.size() != 12) {
        if (c.r)
            stop(QStringLiteral("Invalid Iowa Withholding Permit No for ") + c.payer.nameField,
                 QStringLiteral("Iowa Tax Withholding Tax Number must be 12 digits. Please Review and correct dollar records."));
        stop(QStringLiteral("Problem with Iowa Withholding Permit Number"),
             QStringLiteral("The Iowa tax Withholding Permit Number must be a 12 digit number for Payer = ") +
                 c.payer.nameField + QStringLiteral(". Please review your Iowa dollar records and correct as necessary."),
             true);
    }
    s.specialEntries = c.digits + c.incomeText;
}

void northCarolinaEntries(const SpecialCtx& c, PayeeStateData& s, QString& ncDefault) {
    if (c.digits.size() != 9)
        stop(QStringLiteral("Invalid NC State Tax A/C No for ") + c.payer.nameField,
             c.r ? QStringLiteral("North Carolina Tax Withholding Tax Number must be 9 digits. Please Review and correct "
                                  "dollar records.")
                 : QStringLiteral("North Carolina State Withholding Tax Number must be 9 digits long. Please Review and "
                                  "correct dollar records."));
    ncDefault = c.digits;
    s.specialEntries = QStringLiteral("  ") + padL(c.digits, 23) + stateOfRun(c) + QString(9, ' ') +
                       QString(12, '0') + (c.r ? QString(12, '0') : c.incomeText);
}

void oregonEntries(const SpecialCtx& c, PayeeStateData& s) {
    const bool bin = c.r || c.payer.oregonKind == QLatin1String("BIN");
    // Ids of too few digits are refused rather than filled with zeros: a
    // filled id names another account.
    if (bin && c.digits.size() != 8)
        stop(QStringLiteral("Problem with Oregon BIN"),
             QStringLiteral("The Oregon BIN (tax withholding number) must be an 8 digit number for Payer = ") +
                 c.payer.nameField + QStringLiteral(". Please review your Oregon dollar records and correct as necessary."),
             true);
    if (!bin && c.digits.size() != 9)
        stop(QStringLiteral("Problem with Oregon SSN"),
             QStringLiteral("The Oregon SSN (tax withholding number) must be an 9 digit number for Payer = ") +
                 c.payer.nameField + QStringLiteral(". Please review your Oregon dollar records and correct as necessary."),
             true);
    if (bin) s.specialEntries = c.digits + QString(9, '0') + stateOfRun(c);
    else s.specialEntries = QString(8, '0') + c.digits + stateOfRun(c) + (c.oregonIncome ? c.incomeText : QString());
}

void indianaEntries(const SpecialCtx& c, PayeeStateData& s) {
    const QString locality = vb::Trim(c.first ? c.d.forCtry : c.d.locNameB);
    const QString code = filing::digitsOf(locality.left(2));
    const int county = code.isEmpty() ? 0 : code.toInt();
    if (county < 1 || county > 92)
        stop(QStringLiteral("Invalid County Code"),
             QStringLiteral("County Codes for Indiana must be between 1 and 92. Please re-check. Unable to continue. "
                            "Aborting process."),
             true);
    s.countyCode = padR(code, 2);
    s.specialEntries = s.countyCode;
}

// The state's special data entries, by the rule its row names; false when
// the record is passed over.
bool specialEntries(const SpecialCtx& c, PayeeStateData& s, QString& ncDefault) {
    using E = filing::SpecialEntries;
    switch (c.run.rules().specialEntries) {
    case E::Connecticut:
        if (!c.miscNecR) break;
        s.specialEntries = padR(c.digits, 60);
        if (c.r) s.stateIncome = s.lineIncome;
        break;
    case E::Kentucky: {
        if (!c.first) break;
        const QString v = QStringLiteral("21") + c.digits;
        if (v.size() != 8)
            stop(QStringLiteral("Problem with Kentucky Withholding Tax Account Number"),
                 QStringLiteral("The Kentucky Withholding Tax Account Number must be a 6 digit number for Payer = ") +
                     c.payer.nameField + QStringLiteral(". Please review your Kentucky dollar records and correct as necessary."),
                 true);
        s.specialEntries = v;
        break;
    }
    case E::Iowa:
        if (c.first) iowaEntries(c, s);
        break;
    case E::NewMexico:
        if (!c.miscNecR) break;
        if (c.digits.size() != 11)
            stop(QStringLiteral("Problem with New Mexico CRS Identification Number"),
                 QStringLiteral("The New Mexico CRS Identification Number must be a 11 digit number for Payer = ") +
                     c.payer.nameField + QStringLiteral(". Payee = ") + c.payeeName +
                     QStringLiteral(". Please review your New Mexico dollar records and correct as necessary."),
                 true);
        s.specialEntries = c.digits;
        break;
    case E::NorthCarolina:
        if (c.miscNecR) northCarolinaEntries(c, s, ncDefault);
        break;
    case E::Oregon:
        if (c.miscNecR && c.first) oregonEntries(c, s);
        break;
    case E::SouthCarolina:
        if (!c.miscNecR) break;
        if (s.stateTax.isZero()) return false;
        if (c.digits.size() != 9 || !c.digits.startsWith(QLatin1String("25")))
            stop(QStringLiteral("Invalid SC State Tax A/C No for ") + c.payer.nameField,
                 QStringLiteral("South Carolina Tax Withholding File Number must be 9 digits beginning with '25'. Please "
                                "Review and correct dollar records."));
        s.specialEntries = padR(c.digits, 60);
        break;
    case E::Wisconsin:
        if (!c.miscNecR) break;
        if (c.digits.size() != 15)
            stop(QStringLiteral("Invalid WI State Tax A/C No for ") + c.payer.nameField,
                 QStringLiteral("Wisconsin Tax Account Number must be 15 digits. Please Review and correct dollar records."));
        s.specialEntries = c.digits + QString(5, ' ') + c.run.cfsfCode;
        break;
    case E::Indiana:
        if (c.r) indianaEntries(c, s);
        break;
    case E::Vermont:
        if (c.miscNecR) s.specialEntries = c.payer.vermontAccount;
        break;
    case E::None: break;
    }
    return true;
}

}  // namespace

StateDataStop::StateDataStop(QString t, QString x, bool e)
    : filing::StateEntryStop(std::move(t), std::move(x), e ? ui::mb::Exclamation : 0), exclamation(e) {}

std::optional<int> stateLineOf(const RunValues& run, const DollarsRow& d) {
    if (!run.stateFiling) return 1;
    const auto names = [&](const QString& id) { return !id.isEmpty() && id.left(2) == run.state; };
    switch (stateOf(run).lines) {
    case FireState::Lines::NamedByStateId: return names(d.stIdnum) ? std::optional<int>(1) : std::nullopt;
    case FireState::Lines::TwoLines:
        if (names(d.stIdnum)) return 1;
        if (names(d.stIdnumB)) return 2;
        return std::nullopt;
    case FireState::Lines::Every: break;
    }
    return 1;  // the form type has no state line
}

std::optional<PayeeStateData> payeeStateData(const RunValues& run, const PayerStateValues& payer, const DollarsRow& d,
                                             int line, const QString& payeeName, QString& ncDefault) {
    const FireState& form = stateOf(run);
    PayeeStateData s = form.amounts(d, run.stateFiling, line);
    if (!run.stateFiling || !form.specialEntries) return s;
    const QString digits = filing::digitsOf(vb::Trim(line == 2 ? d.stIdnumB : d.stIdnum));
    const QString incomeText = form.reportsStateIncome ? amountText(s.stateIncome) : QString(12, QLatin1Char('0'));
    const SpecialCtx c{run, payer, d, payeeName, digits, incomeText, line == 1,
                       form.reportsStateIncome, form.retirementRules, form.oregonIncome};
    if (!specialEntries(c, s, ncDefault)) return std::nullopt;
    if (s.specialEntries.size() > 60)
        throw filing::FieldError(QStringLiteral("B"), QStringLiteral("Special Data Entries"), s.specialEntries,
                                 QStringLiteral("the state id is longer than the 60 positions of the special data entries."));
    return s;
}

}  // namespace tw::f1099::efile
