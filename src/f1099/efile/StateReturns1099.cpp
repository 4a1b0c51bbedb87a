#include "f1099/efile/StateReturns1099.h"

#include "f1099/registry/FormTypes.h"

#include "filing/CsvFields.h"
#include "filing/FixedFields.h"
#include "filing/Prompts.h"
#include "filing/StateDialogues.h"
#include "filing/StateReturns.h"
#include "filing/VendorCode.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Vb.h"
#include "platform/core/TaxYear.h"

#include <QStringList>

namespace tw::f1099::efile {

namespace {

using tw::Currency;
using filing::PadField;
namespace mb = ui::mb;

QString padded(const QString& s, int w) { return PadField(s, w, QStringLiteral("L"), QStringLiteral(" ")); }

[[noreturn]] void abortAsRequested() {
    throw filing::PromptStop(QStringLiteral("Aborting process as requested"), QStringLiteral("Aborting."));
}

}  // namespace

CtAnswers askCtReturn(const QString& payerName, Currency stateTax) {
    CtAnswers a;
    const QString name = vb::Trim(payerName);
    for (;;) {
        ui::MsgBox(name + QStringLiteral("'s CT Tax Reg. ID is a maximum of 13 digits - no hyphens, no spaces. It is used "
                                         "to report CT-1096 CT SIT Withholdings."),
                   mb::OKOnly, QStringLiteral("Please get ") + name + QStringLiteral("'s CT Tax Reg ID."));
        const QString id = filing::askUntilAccepted(
            QStringLiteral("Enter up to a 13 digit CT Tax Reg. ID for ") + name + QStringLiteral(" Ex: 1234567890123"),
            QStringLiteral("Enter ") + name + QStringLiteral("'s CT Tax Registration ID"),
            [](const QString& s) { return filing::checkDigitsTrimmed(s, 1, 13); });
        a.registrationId = padded(id, 13);
        const int ok = ui::MsgBox(name + QStringLiteral("'s CTRegID = ") + a.registrationId + QStringLiteral(". Is this correct?"),
                                  mb::YesNoCancel, QStringLiteral("Is the CT Tax Reg. ID correct?"));
        if (ok == mb::Cancel) abortAsRequested();
        if (ok == mb::Yes) break;
    }
    a.quarters = filing::askCtQuarters(Side::F1099, name, stateTax);
    return a;
}

namespace {

// The returns are the filing layer's tables (filing/StateReturns.h), filed
// here for the payer; the 1099 returns are those of the 2022 forms.
const QString kReturnYear = taxYearText();

// A 1099 ZIP of nine digits gives its last four as the extension.
filing::ReturnFiler filerOf(const PayerRow& p) {
    return {vb::Trim(p.tin), p.idType, p.name1,         p.name2,        QString(),
            p.street,        p.city,   p.state,         p.zip.left(5), p.zip.mid(5)};
}

filing::ReturnSender senderOf(const RunValues& run) {
    const Transmitter& t = run.transmitter;
    return {vb::Trim(run.transmitterTin), t.name1,       t.name2,  QString(), t.address,
            t.city,                       t.state,       t.zip.left(5), t.zip.mid(5), filing::digitsOf(run.contactPhone),
            run.contactEmail,             filing::SoftwareVendorCode()};
}

filing::ReturnTotals totalsOf(const PayerTotals& t) {
    filing::ReturnTotals r;
    r.forms = t.payees;
    r.stateTax = t.stateTax;
    r.localTax = t.localTax;
    r.stateIncome = t.stateIncome;
    return r;
}

}  // namespace

QString ct1096Line(const RunValues& run, const PayerRow& payer, const PayerTotals& totals, const CtAnswers& answers) {
    // The form's name in nine characters ("1099-NEC ").
    const FormType* type = formTypeByCode(run.formCode);
    const QString form = QString::fromLatin1(type ? type->name : "").leftJustified(9, QLatin1Char(' '));
    return filing::ctReturnLine(Side::F1099, kReturnYear, filerOf(payer), senderOf(run), totalsOf(totals),
                                {answers.registrationId, form, answers.quarters});
}

QString w3njRecord(const PayerRow& payer, const PayerTotals& totals) {
    return filing::w3njRecord(Side::F1099, kReturnYear, filerOf(payer), totalsOf(totals));
}

VtAnswers askVtAmounts(const QString& payerNameField) {
    const QString tail = QStringLiteral("  Example: 1250.00  If zero, enter 0.00 ");
    const auto ask = [&](const char* text, const char* title) {
        return filing::amountOf(filing::askUntilAccepted(QString::fromLatin1(text) + payerNameField + tail,
                                                         QString::fromLatin1(title), filing::checkAmount));
    };
    VtAnswers a;
    a.paymentsSubjectToWithholding =
        ask("Enter total amount of Federal/Vermont payments subject to Vermont withholding tax this year for ",
            "Total Vermont Payments Subject To Withholding");
    a.withholdingPaid = ask("Enter total amount of withholding tax paid this year by ", "Vermont Total Withholding Payments Made");
    a.balanceDue = ask("Enter amount of withholding tax balance due, if any, by  ", "Vermont Withholding Tax Balance Due");
    return a;
}

QString wh434Record(const RunValues& run, const PayerRow& payer, const QString& vermontAccount, const PayerTotals& totals,
                    const VtAnswers& answers) {
    filing::Wh434Return r;
    r.accountNumber = vermontAccount;
    r.payrollFrequency = QStringLiteral("Q");
    r.mark = QStringLiteral("N");
    r.paymentsSubjectToWithholding = answers.paymentsSubjectToWithholding;
    return filing::wh434Record(Side::F1099, kReturnYear, filerOf(payer), senderOf(run), totalsOf(totals), r);
}

QString wvIt103Block(const PayerRow& payer, const PayerTotals& totals, const filing::It103Return& answers) {
    return filing::it103Record(Side::F1099, kReturnYear, filerOf(payer), totalsOf(totals), answers);
}

QString nc3Record1099(const PayerRow& payer, const filing::Nc3Answers& answers) {
    return filing::nc3Record(Side::F1099, kReturnYear, filerOf(payer), answers);
}

}  // namespace tw::f1099::efile
