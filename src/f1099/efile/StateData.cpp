#include "f1099/efile/StateData.h"

#include "filing/FixedFields.h"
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
    return filing::CentsField(vb::Format(v < Currency() ? -v : v, QStringLiteral("0.00")), 12);
}
bool isForm(const RunValues& r, const char* codes) {
    return r.formCode.size() == 1 && QByteArray(codes).contains(r.formCode.at(0).toLatin1());
}

[[noreturn]] void stop(const QString& title, const QString& text, bool exclamation = false) {
    throw StateDataStop(title, text, exclamation);
}

}  // namespace

StateDataStop::StateDataStop(QString t, QString x, bool e)
    : std::runtime_error(x.toStdString()), title(std::move(t)), text(std::move(x)), exclamation(e) {}

std::optional<int> stateLineOf(const RunValues& run, const DollarsRow& d) {
    if (!run.stateFiling) return 1;
    const auto names = [&](const QString& id) { return !id.isEmpty() && id.left(2) == run.state; };
    if (isForm(run, "16AEBD")) return names(d.stIdnum) ? std::optional<int>(1) : std::nullopt;
    if (isForm(run, "9")) {
        if (names(d.stIdnum)) return 1;
        if (names(d.stIdnumB)) return 2;
        return std::nullopt;
    }
    return 1;  // the other form types have no state line
}

std::optional<PayeeStateData> payeeStateData(const RunValues& run, const PayerStateValues& payer, const DollarsRow& d,
                                             int line, const QString& payeeName, QString& ncDefault) {
    PayeeStateData s;
    const bool r = isForm(run, "9");
    s.stateTax = r ? Currency() : d[StateTaxWH];
    if (isForm(run, "AE")) s.stateIncome = d[Amt_12];
    if (r) s.stateIncome = d[Amt_12];
    if (!run.stateFiling) return s;
    if (r) {
        s.stateTax = line == 2 ? d[Amt_9B] : d[Amt_9];
        s.localTax = line == 2 ? d[Amt_10B] : d[Amt_10];
    }
    if (!isForm(run, "16AE9")) return s;
    const QString digits = filing::digitsOf(vb::Trim(line == 2 ? d.stIdnumB : d.stIdnum));
    const QString incomeText = isForm(run, "AE9") ? amountText(s.stateIncome) : QString(12, QLatin1Char('0'));
    const QString& name = payer.nameField;
    const QString st = run.state;
    const bool first = line == 1;
    const bool miscNecR = isForm(run, "AE9");

    if (st == QLatin1String("CT") && miscNecR) {
        s.specialEntries = padR(digits, 60);
        if (r) s.stateIncome = first ? d[Amt_12] : d[Amt_12B];
    } else if (st == QLatin1String("KY") && first) {
        const QString v = QStringLiteral("21") + digits;
        if (v.size() != 8)
            stop(QStringLiteral("Problem with Kentucky Witholding Tax Account Number"),
                 QStringLiteral("The Kentucky Withholding Tax Account Number must be a 6 digit number for Payer = ") + name +
                     QStringLiteral(". Please review your Kentucky dollar records and correct as necessary."),
                 true);
        s.specialEntries = v;
    } else if (st == QLatin1String("IA") && first) {
        if (digits.size() != 12) {
            if (r)
                stop(QStringLiteral("Invalid Iowa Withholding Permit No for ") + name,
                     QStringLiteral("Iowa Tax Withholding Tax Number must be 12 digits. Please Review and correct dollar records."));
            stop(QStringLiteral("Problem with Iowa Witholding Permit Number"),
                 QStringLiteral("The Iowa tax Withholding Permit Number must be a 12 digit number for Payer = ") + name +
                     QStringLiteral(". Please review your Iowa dollar records and correct as necessary."),
                 true);
        }
        s.specialEntries = digits + incomeText;
    } else if (st == QLatin1String("NM") && miscNecR) {
        if (digits.size() != 11)
            stop(QStringLiteral("Problem with New Mexico CRS Identification Number"),
                 QStringLiteral("The New Mexico CRS Identification Number must be a 11 digit number for Payer = ") + name +
                     QStringLiteral(". Payee = ") + payeeName +
                     QStringLiteral(". Please review your New Mexico dollar records and correct as necessary."),
                 true);
        s.specialEntries = digits;
    } else if (st == QLatin1String("NC") && miscNecR) {
        if (digits.size() != 9)
            stop(QStringLiteral("Invalid NC State Tax A/C No for ") + name,
                 r ? QStringLiteral("North Carolina Tax Withholding Tax Number must be 9 digits. Please Review and correct "
                                    "dollar records.")
                   : QStringLiteral("North Carolina State Withholding Tax Number must be 9 digits long. Please Review and "
                                    "correct dollar records."));
        ncDefault = digits;
        s.specialEntries = QStringLiteral("  ") + padL(digits, 23) + QStringLiteral("NC") + QString(9, ' ') +
                           QString(12, '0') + (r ? QString(12, '0') : incomeText);
    } else if (st == QLatin1String("OR") && miscNecR && first) {
        const bool bin = r || payer.oregonKind == QLatin1String("BIN");
        // Ids of too few digits are refused rather than filled with zeros: a
        // filled id names another account.
        if (bin && digits.size() != 8)
            stop(QStringLiteral("Problem with Oregon BIN"),
                 QStringLiteral("The Oregon BIN (tax withholding number) must be an 8 digit number for Payer = ") + name +
                     QStringLiteral(". Please review your Oregon dollar records and correct as necessary."),
                 true);
        if (!bin && digits.size() != 9)
            stop(QStringLiteral("Problem with Oregon SSN"),
                 QStringLiteral("The Oregon SSN (tax withholding number) must be an 9 digit number for Payer = ") + name +
                     QStringLiteral(". Please review your Oregon dollar records and correct as necessary."),
                 true);
        if (bin) s.specialEntries = digits + QString(9, '0') + QStringLiteral("OR");
        else s.specialEntries = QString(8, '0') + digits + QStringLiteral("OR") + (isForm(run, "A") ? incomeText : QString());
    } else if (st == QLatin1String("SC") && miscNecR) {
        if (s.stateTax.isZero()) return std::nullopt;
        if (digits.size() != 9 || !digits.startsWith(QLatin1String("25")))
            stop(QStringLiteral("Invalid SC State Tax A/C No for ") + name,
                 QStringLiteral("South Carolina Tax Withholding File Number must be 9 digits beginning with '25'. Please "
                                "Review and correct dollar records."));
        s.specialEntries = padR(digits, 60);
    } else if (st == QLatin1String("WI") && miscNecR) {
        if (digits.size() != 15)
            stop(QStringLiteral("Invalid WI State Tax A/C No for ") + name,
                 QStringLiteral("Wisconsin Tax Account Number must be 15 digits. Please Review and correct dollar records."));
        s.specialEntries = digits + QString(5, ' ') + run.cfsfCode;
    } else if (st == QLatin1String("IN") && r) {
        const QString locality = vb::Trim(first ? d.forCtry : d.locNameB);
        const QString code = filing::digitsOf(locality.left(2));
        const int county = code.isEmpty() ? 0 : code.toInt();
        if (county < 1 || county > 92)
            stop(QStringLiteral("Invalid County Code"),
                 QStringLiteral("County Codes for Indiana must be between 1 and 92. Please re-check. Unable to continue. "
                                "Aborting process."),
                 true);
        s.countyCode = padR(code, 2);
        s.specialEntries = s.countyCode;
    } else if (st == QLatin1String("VT") && miscNecR) {
        s.specialEntries = payer.vermontAccount;
    }
    if (s.specialEntries.size() > 60)
        throw filing::FieldError(QStringLiteral("B"), QStringLiteral("Special Data Entries"), s.specialEntries,
                                 QStringLiteral("the state id is longer than the 60 positions of the special data entries."));
    return s;
}

}  // namespace tw::f1099::efile
