#include "f1099/efile/StateReturns1099.h"

#include "f1099/registry/FormTypes.h"

#include "filing/CsvFields.h"
#include "filing/Nc3Questions.h"
#include "filing/Prompts.h"
#include "filing/FixedFields.h"
#include "filing/StateReturns.h"
#include "filing/VendorCode.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Vb.h"

#include <QStringList>

namespace tw::f1099::efile {

namespace {

using tw::Currency;
using filing::PadField;
namespace mb = ui::mb;

QString padded(const QString& s, int w) { return PadField(s, w, QStringLiteral("L"), QStringLiteral(" ")); }
QString plain(Currency c) { return c.roundedToCentsHalfAway().toPlainString(); }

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
            QStringLiteral("Enter ") + name + QStringLiteral("'s CT Tax Registration ID"), [](const QString& s) {
                const QString t = vb::Trim(s);
                return filing::isDigitsOfLength(t, 1, 13) ? filing::Verdict::accept(t) : filing::Verdict::again();
            });
        a.registrationId = padded(id, 13);
        const int ok = ui::MsgBox(name + QStringLiteral("'s CTRegID = ") + a.registrationId + QStringLiteral(". Is this correct?"),
                                  mb::YesNoCancel, QStringLiteral("Is the CT Tax Reg. ID correct?"));
        if (ok == mb::Cancel) abortAsRequested();
        if (ok == mb::Yes) break;
    }
    const char* prompts[4] = {"Enter amount of CT SIT Withheld reported on CT-1096 for Q1 ",
                              "Enter amount of CT SIT Withheld reported on CT-1096 for Q2 ",
                              "Enter amount of CT SIT Withheld reported on CT-1096 for Q3 ",
                              "Enter amount of CT SIT Withheld reported on CT-1096 for Q4 for "};
    for (;;) {
        if (ui::MsgBox(QStringLiteral("The quarterly amounts of CT SIT WH entered on the quarterly CT-1096 must be entered. "
                                      "Click OK to continue or Cancel to Abort."),
                       mb::OKCancel,
                       QStringLiteral("Quarterly CT-1096 SIT WH Amounts Need To Be Entered For ") + name +
                           QLatin1Char('.')) == mb::Cancel)
            abortAsRequested();
        Currency left = stateTax;
        for (int q = 0; q < 4; ++q) {
            // Every quarter is read by the one amount reader, thousands
            // separators and all, so what is summed is what was typed.
            const QString answer = filing::askUntilAccepted(
                QString::fromLatin1(prompts[q]) + name + QStringLiteral(" (Example: 400.00  If zero, enter 0.00)"),
                QStringLiteral("CT-1096 Quarter %1").arg(q + 1), filing::checkAmount, plain(left));
            a.quarters[q] = filing::amountOf(answer).roundedToCentsHalfAway();
            left -= a.quarters[q];
        }
        Currency sum;
        for (Currency c : a.quarters) sum += c;
        if (sum == stateTax.roundedToCentsHalfAway()) return a;
        ui::MsgBox(QStringLiteral("Quarterly amounts entered do not equal the total amount of SIT WH."), mb::OKOnly,
                   QStringLiteral("Review required."));
    }
}

namespace {

// The returns are the filing layer's tables (filing/StateReturns.h), filed
// here for the payer; the 1099 returns are those of the 2022 forms.
const QString kReturnYear = QStringLiteral("2022");

filing::ReturnFiler filerOf(const PayerRow& p) {
    filing::ReturnFiler f;
    f.tin = vb::Trim(p.tin);
    f.idType = p.idType;
    f.name = p.name1;
    f.secondName = p.name2;
    f.deliveryAddress = p.street;
    f.city = p.city;
    f.state = p.state;
    f.zip = p.zip.left(5);
    f.zipExtension = p.zip.mid(5);
    return f;
}

filing::ReturnSender senderOf(const RunValues& run) {
    const Transmitter& t = run.transmitter;
    filing::ReturnSender s;
    s.tin = vb::Trim(run.transmitterTin);
    s.name = t.name1;
    s.secondName = t.name2;
    s.deliveryAddress = t.address;
    s.city = t.city;
    s.state = t.state;
    s.zip = t.zip.left(5);
    s.zipExtension = t.zip.mid(5);
    s.contactPhone = filing::digitsOf(run.contactPhone);
    s.contactEmail = run.contactEmail;
    s.softwareVendorCode = filing::SoftwareVendorCode();
    return s;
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
    return filing::ctReturnLine(filing::ReturnSide::F1099, kReturnYear, filerOf(payer), senderOf(run), totalsOf(totals),
                                {answers.registrationId, form, answers.quarters});
}

QString w3njRecord(const PayerRow& payer, const PayerTotals& totals) {
    return filing::w3njRecord(filing::ReturnSide::F1099, kReturnYear, filerOf(payer), totalsOf(totals));
}

namespace {

// A whole-dollar amount: any text the amount reader reads, without cents.
filing::Verdict checkWholeDollars(const QString& answer) {
    const filing::Verdict v = filing::checkAmount(answer);
    if (!v.accepted) return v;
    const Currency c = filing::amountOf(v.value);
    if (c < Currency()) return filing::Verdict::again();
    if (!(c.roundedToCentsHalfAway() == Currency::fromLong(c.roundedToCentsHalfAway().raw() / Currency::Scale)))
        return filing::Verdict::again(QStringLiteral("Please enter whole dollars, no cents."),
                                      QStringLiteral("Whole dollars required"));
    return v;
}

}  // namespace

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
    return filing::wh434Record(filing::ReturnSide::F1099, kReturnYear, filerOf(payer), senderOf(run), totalsOf(totals), r);
}

WvAnswers askWvIt103(const QString& payerNameField) {
    WvAnswers a;
    const QString name = vb::RTrim(payerNameField);
    for (;;) {
        a.accountNumber = filing::askUntilAccepted(
            QStringLiteral("Enter the 8 Digit WV Account Number for the payer ") + name +
                QStringLiteral(". For example: 12345678  : "),
            QStringLiteral("Payer's Eight Digit Account Number Required!"),
            [](const QString& s) { return filing::checkDigits(vb::Trim(s), 8); });
        const int ok = ui::MsgBox(payerNameField + QStringLiteral("`s WV Account No. = ") + a.accountNumber, mb::YesNoCancel,
                                  QStringLiteral("Is Payer`s WV Account No. Correct?"));
        if (ok == mb::Cancel)
            throw filing::PromptStop(QStringLiteral("Aborting operation. Please ascertain the Payer`s WV Account No."));
        if (ok == mb::Yes) break;
    }
    const char* titles[5] = {"WV 1st Quarter Tax Due on Form WV IT-103", "WV 2nd Quarter Tax Due on Form WV IT-103",
                             "WV 3rd Quarter Tax Due on Form WV IT-103", "WV 4th Quarter Tax Due on Form WV IT-103",
                             "WV Total Tax Due on Form WV IT-103"};
    const char* prompts[5] = {"Enter the amount of WV First Quarter Tax Due from ",
                              "Enter the amount of WV Second Quarter Tax Due from ",
                              "Enter the amount of WV Third Quarter Tax Due from ",
                              "Enter the amount of WV Fourth Quarter Tax Due from ",
                              "Enter the amount of WV Total Tax Due for the year from "};
    for (;;) {
        QString total;
        for (int i = 0; i < 5; ++i) {
            const QString answer = filing::askUntilAccepted(
                QString::fromLatin1(prompts[i]) + payerNameField +
                    QStringLiteral("  Enter whole dollars, no cents. If none, enter 0"),
                QString::fromLatin1(titles[i]), checkWholeDollars);
            a.taxDue[i] = filing::amountOf(answer).roundedToCentsHalfAway();
            total = answer;
        }
        const int ok = ui::MsgBox(payerNameField + QStringLiteral("`s Total Tax due = ") + total, mb::YesNoCancel,
                                  QStringLiteral("Is the WV Total Tax Due Correct?"));
        if (ok == mb::Cancel)
            throw filing::PromptStop(QStringLiteral("Aborting operation. Please ascertain the Payer`s Quarterly Taxes Due "
                                                    "and Total Tax Due and Re-enter."));
        if (ok == mb::Yes) return a;
    }
}

QString wvIt103Block(const PayerRow& payer, const PayerTotals& totals, const WvAnswers& answers) {
    filing::It103Return r;
    r.accountNumber = answers.accountNumber;
    for (int q = 0; q < 4; ++q) r.quarterTaxDue[q] = answers.taxDue[q];
    r.totalTaxDue = answers.taxDue[4];
    return filing::it103Record(filing::ReturnSide::F1099, kReturnYear, filerOf(payer), totalsOf(totals), r);
}

namespace {

const QString kNc3Title = QStringLiteral("Amount of NC SIT Withheld to be reported on NC-3");
const char* kAccountTypes =
    "1 = Personal/Consumer Checking, 2 = Personal/Consumer Savings, 3 = Business/Corp. Checking, 4 = Business/Corp. Saving";

class Nc3Dialogue {
public:
    Nc3Dialogue(const QString& field, Currency stateTax) : padded_(field), name_(vb::RTrim(field)), stateTax_(stateTax) {}

    Currency amount(const QString& prompt, const QString& title, Currency offered) {
        return filing::amountOf(filing::askUntilAccepted(prompt, title, filing::checkAmount, plain(offered)));
    }
    Currency line(int n, Currency offered) {
        return amount(QString::fromLatin1(filing::nc3Questions()[n - 1].prompt) + QStringLiteral(" for ") + (n <= 14 ? padded_ : name_), kNc3Title,
                      offered);
    }
    bool confirmed(const QString& text, const QString& title) { return ui::MsgBox(text, mb::YesNo, title) == mb::Yes; }
    Currency line15And17(Currency offered) {
        return amount(QStringLiteral("Form NC-3 Line 15 and Line 17. Enter the amount of NC Tax Withheld as reported on "
                                     "1099 Statements for ") + name_,
                      QStringLiteral("NC Tax Withheld on Form 1099"), offered);
    }
    void askBank(Nc3Answers1099::Payment& p, bool routing) {
        if (routing)
            p.routingNumber = filing::askUntilAccepted(
                QStringLiteral("Enter the Bank Routing Number. It must have 9 digits. For Example: 123456789"),
                QStringLiteral("Bank Routing Number"), [](const QString& s) { return filing::checkDigits(vb::Trim(s), 9); });
        p.accountNumber = filing::askUntilAccepted(
            QStringLiteral("Enter the Bank Account Number. It must be a minimum of 5 digits and a maximum of 17 digits."),
            QStringLiteral("Bank Account Number"), [](const QString& s) {
                const QString t = vb::Trim(s);
                return filing::isDigitsOfLength(t, 5, 17) ? filing::Verdict::accept(t) : filing::Verdict::again();
            });
        p.accountType = filing::askUntilAccepted(
            QStringLiteral("Enter the Type of Bank Account. 1 = Personal/Consumer Checking, 2 = Personal/Consumer Savings, 3 "
                           "= Business/Corporate Checking, 4 = Business/Corporate Savings."),
            QStringLiteral("Type of Bank Account"), [](const QString& s) {
                const QString t = vb::Trim(s);
                if (!filing::isDigitsOfLength(t, 1)) return filing::Verdict::again();
                if (t < QLatin1String("1") || t > QLatin1String("4"))
                    return filing::Verdict::again(QStringLiteral("Bank Account Type must be 1, 2, 3, or 4. Please try again."),
                                                  QStringLiteral("Incorrect Type of Bank Account"));
                return filing::Verdict::accept(t);
            });
    }
    void askPaymentAmount(Nc3Answers1099::Payment& p, Currency offered) {
        p.amount = amount(QStringLiteral("Enter the Payment Amount to be made with Form NC-3. If zero, enter 0.00 for ") + padded_,
                          QStringLiteral("Amount of NC-3 Payment to be made electronically on this NC-3"), offered);
    }

    QString padded_, name_;
    Currency stateTax_;
};

}  // namespace

namespace {

void askNc3Account(Nc3Dialogue& d, Nc3Answers1099& a, const QString& accountDefault) {
    const QString& name = d.name_;
    for (;;) {
        a.accountNumber = filing::askUntilAccepted(
            QStringLiteral("Enter the 9 Digit NC Withholding Account Number for the employer ") + name +
                QStringLiteral(". For example: 123456789  : "),
            QStringLiteral("Employer's Nine Digit Account Number Required!"),
            [](const QString& s) { return filing::checkDigits(vb::Trim(s), 9); }, accountDefault);
        const int ok = ui::MsgBox(name + QStringLiteral("`s NC Withholding Account No. = ") + a.accountNumber, mb::YesNoCancel,
                                  QStringLiteral("Is Employer`s NC Withholding Account No. Correct?"));
        if (ok == mb::Cancel) abortAsRequested();
        if (ok == mb::Yes) break;
    }
    if (ui::MsgBox(QStringLiteral("Is ") + name + QStringLiteral(" still in business?"), mb::YesNo,
                   QStringLiteral("Still in Business")) == mb::No)
        a.finalDate = filing::askUntilAccepted(
            QStringLiteral("Enter the Final Date of Payments Subject to NC Withholding in MMDDYYYY format."),
            QStringLiteral("Final Date of Payments Subject to NC Withholding"),
            [](const QString& s) { return filing::checkDigits(vb::Trim(s), 8); });
}

// The monthly amounts and the lines after them, and the payment with them.
void askNc3Amounts(Nc3Dialogue& d, Nc3Answers1099& a) {
    const QString monthly = QStringLiteral("Monthly NC-3 SIT WH Amounts Need To Be Entered For ") + d.padded_ + '.';
    for (const char* text : {"The monthly amounts of NC SIT WH reported to the Department must be entered for the NC-3. It "
                             "is recommended that you have a completed paper NC-3 from which to get your numbers. Click OK "
                             "to continue or Cancel to Abort.",
                             "Are you ready to proceed with entering the monthly amounts of NC SIT WH reported to the "
                             "Department? Click OK to continue or Cancel to Abort."})
        if (ui::MsgBox(QString::fromLatin1(text), mb::OKCancel, monthly) == mb::Cancel) abortAsRequested();
    const Currency line13 = d.amount(QStringLiteral("Enter the amount reported on Line 13 of Form NC3 for ") + d.name_ +
                                         QStringLiteral(". If zero, enter 0.00."),
                                     QStringLiteral("Form NC3 Line 13 Amount"), Currency());
    Currency remainder = line13;
    for (int n = 1; n <= 14; ++n) {
        const Currency offered = n <= 12 ? remainder : n == 13 ? line13 : a.lines[13];
        a.lines[n] = d.line(n, offered);
        if (n <= 12) remainder -= a.lines[n];
    }
    a.line15And17 = d.line15And17(d.stateTax_);
    for (int n = 15; n <= 22; ++n) a.lines[n] = d.line(n, Currency());
    if (a.lines[22] > Currency()) {
        const int pay = ui::MsgBox(QStringLiteral("Are you making a payment with this electronic NC-3? If Yes, you will be "
                                                  "asked to provide bank account information."),
                                   mb::YesNoCancel, QStringLiteral("Are You Making a Payment with this Electronic NC-3?"));
        if (pay == mb::Cancel) abortAsRequested();
        if (pay == mb::Yes) {
            Nc3Answers1099::Payment p;
            d.askBank(p, true);
            d.askPaymentAmount(p, a.lines[22]);
            a.payment = p;
        }
    }
}

// The bank data of the payment reviewed; false when an entry was corrected,
// which asks for the whole review again.
bool reviewNc3Payment(Nc3Dialogue& d, Nc3Answers1099::Payment& p) {
    const QString& name = d.name_;
    ui::MsgBox(QStringLiteral("Please review Banking Information for the Electronic Payment."), mb::OKCancel,
               QStringLiteral("Review Banking Information for ") + name);
    if (!d.confirmed(name + QStringLiteral("'s Bank Routing Number = ") + p.routingNumber +
                         QStringLiteral(". If this is correct, click Yes. Otherwise, click No."),
                     QStringLiteral("Is the Bank Routing Number Correct?"))) {
        d.askBank(p, true);
        return false;
    }
    if (!d.confirmed(name + QStringLiteral("'s Bank A/C No. = ") + p.accountNumber +
                         QStringLiteral(". If this correct, click Yes. Otherwise, click No."),
                     QStringLiteral("Is the Bank Account Number Correct?")) ||
        !d.confirmed(QStringLiteral("Is Bank Account Type correct? If correct, click Yes. Otherwise, click No. ") +
                         QLatin1String(kAccountTypes),
                     name + QStringLiteral("'s Bank Account Type = ") + p.accountType)) {
        d.askBank(p, false);
        return false;
    }
    if (!d.confirmed(QStringLiteral("Is Electronic Payment Amount correct? If correct, click Yes. Otherwise, click No."),
                     name + QStringLiteral("'s Electronic Bank Payment = ") + plain(p.amount))) {
        d.askPaymentAmount(p, p.amount);
        return false;
    }
    return true;
}

// Every figure reviewed, then the bank data; false when the bank data was
// corrected.
bool reviewNc3(Nc3Dialogue& d, Nc3Answers1099& a) {
    const QString& name = d.name_;
    ui::MsgBox(QStringLiteral("Please review your Form NC-3 amounts."), mb::OKOnly,
               QStringLiteral("Time to review Form NC-3 Entries for ") + name);
    const auto review = [&](int n) {
        if (!d.confirmed(QString::fromLatin1(filing::nc3Questions()[n - 1].confirmation) +
                             QStringLiteral(" If correct, click Yes. Otherwise, click No."),
                         QStringLiteral("Form NC-3 Amount = $ ") + plain(a.lines[n])))
            a.lines[n] = d.line(n, Currency());
    };
    for (int n = 1; n <= 14; ++n) review(n);
    if (!d.confirmed(QStringLiteral("Line 15 and Line 17 - Total Tax Withheld as Reported on 1099 Statements for ") + name,
                     QStringLiteral("Form NC-3 Amount = $ ") + plain(a.line15And17)))
        a.line15And17 = d.line15And17(Currency());
    for (int n = 15; n <= 22; ++n) review(n);
    if (a.payment) return reviewNc3Payment(d, *a.payment);
    ui::MsgBox(QStringLiteral("No Payment is being made for ") + name + QStringLiteral(". Banking Information not Required."),
               mb::OKOnly, QStringLiteral("No Payment for ") + name);
    return true;
}

}  // namespace

Nc3Answers1099 askNc3Return1099(const QString& payerNameField, const QString& accountDefault, Currency stateTax) {
    Nc3Dialogue d(payerNameField, stateTax);
    Nc3Answers1099 a;
    askNc3Account(d, a, accountDefault);
    askNc3Amounts(d, a);
    while (!reviewNc3(d, a)) {
    }
    if (ui::MsgBox(QStringLiteral("Are you satisfied your Form NC-3 amounts for ") + d.name_ +
                       QStringLiteral("? Click OK to continue with the filing, or click Cancel to Abort the filing."),
                   mb::OKCancel, QStringLiteral("Review Form NC-3 Entries Completed")) == mb::Cancel)
        abortAsRequested();
    return a;
}

QString nc3Record1099(const PayerRow& payer, const Nc3Answers1099& a) {
    filing::Nc3Return r;
    r.accountNumber = a.accountNumber;
    r.finalDate = a.finalDate;
    for (int n = 1; n <= 13; ++n) r.lines1To13[n - 1] = a.lines[n];
    // The 1099 return: the 1099s' tax on lines 15 and 17, line 16 as answered.
    r.line15 = a.line15And17;
    r.line16 = a.lines[14];
    r.line17 = a.line15And17;
    r.line18 = a.lines[15];
    r.line19 = a.lines[16];
    r.line20 = a.lines[17];
    r.line21a = a.lines[18];
    r.line21b = a.lines[19];
    r.line21c = a.lines[20];
    r.line22 = a.lines[21];
    r.line23 = a.lines[22];
    if (a.payment)
        r.payment = filing::Nc3Return::Payment{a.payment->routingNumber, a.payment->accountNumber, a.payment->accountType,
                                               a.payment->amount};
    return filing::nc3Record(kReturnYear, filerOf(payer), r);
}

}  // namespace tw::f1099::efile
