#include "f1099/efile/StateReturns1099.h"

#include "filing/CsvFields.h"
#include "filing/Prompts.h"
#include "filing/RecordLayout.h"
#include "filing/VendorCode.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Vb.h"

#include <QStringList>

namespace tw::f1099::efile {

namespace {

using tw::Currency;
using filing::PadField;
using filing::layout::FieldValue;
using K = filing::layout::Kind;
namespace mb = ui::mb;

QString padded(const QString& s, int w) { return PadField(s, w, QStringLiteral("L"), QStringLiteral(" ")); }
QString plain(Currency c) { return c.roundedToCentsHalfAway().toPlainString(); }

[[noreturn]] void abortAsRequested() {
    throw filing::PromptStop(QStringLiteral("Aborting process as requested"), QStringLiteral("Aborting."));
}

struct NjCtx {
    const PayerRow& p;
    const PayerTotals& t;
};

const filing::layout::Layout<NjCtx>& njLayout() {
    static const filing::layout::Layout<NjCtx> l = {
        {1, 8, K::Literal, "Record Identifier and Year", nullptr, "W3NJ2022"},
        {9, 9, K::Text, "Payer TIN", [](const NjCtx& c) -> FieldValue { return vb::Trim(c.p.tin); }},
        {18, 3, K::Zeros, "Zeros"},
        {21, 32, K::Text, "Payer Name Line 1", [](const NjCtx& c) -> FieldValue { return c.p.name1; }},
        {53, 32, K::Text, "Payer Name Line 2", [](const NjCtx& c) -> FieldValue { return c.p.name2; }},
        {85, 35, K::Text, "Payer Street", [](const NjCtx& c) -> FieldValue { return c.p.street; }},
        {120, 22, K::Text, "Payer City", [](const NjCtx& c) -> FieldValue { return c.p.city; }},
        {142, 2, K::Text, "Payer State", [](const NjCtx& c) -> FieldValue { return c.p.state; }},
        {144, 12, K::Text, "Payer ZIP", [](const NjCtx& c) -> FieldValue { return c.p.zip; }},
        {156, 6, K::Count, "Number of Payees", [](const NjCtx& c) -> FieldValue { return c.t.payees; }},
        {162, 14, K::Zeros, "Zeros"},
        {176, 14, K::Money, "New Jersey Tax Withheld", [](const NjCtx& c) -> FieldValue { return c.t.stateTax; }},
        {190, 3, K::Literal, "Codes", nullptr, "20P"},
        {200, 1, K::Literal, "End Mark", nullptr, "#"},
    };
    return l;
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

QString ct1096Line(const RunValues& run, const PayerRow& payer, const PayerTotals& totals, const CtAnswers& answers) {
    using filing::csvQuoted;
    const auto amount = [](Currency c) { return filing::csvAmount(c, QStringLiteral("CT-1096")); };
    const Transmitter& t = run.transmitter;
    const QString form = run.formCode == QLatin1String("A")   ? QStringLiteral("1099-MISC")
                         : run.formCode == QLatin1String("E") ? QStringLiteral("1099-NEC ")
                                                              : QStringLiteral("1099-R   ");
    const QString payees = QString::number(totals.payees);
    if (payees.size() > 7)
        throw filing::FieldError(QStringLiteral("CT-1096"), QStringLiteral("number of payees"), payees,
                                 QStringLiteral("the count is too large for 7 positions."));
    QStringList f = {
        csvQuoted(padded(payer.name1, 50)),
        csvQuoted(padded(payer.street, 40).left(30)),
        csvQuoted(QString(30, ' ')),
        csvQuoted(padded(payer.city, 40).left(20)),
        csvQuoted(padded(payer.state, 2)),
        csvQuoted(padded(payer.zip, 9)),
        QStringLiteral("12/31/2022"),
        csvQuoted(answers.registrationId),
        csvQuoted(form),
        amount(totals.stateTax),
        amount(totals.stateIncome),
        payees.rightJustified(7, QLatin1Char(' ')),
    };
    for (Currency q : answers.quarters) f << amount(q);
    f << amount(totals.stateTax) << QStringLiteral("Y") << csvQuoted(padded(t.name1, 40) + QString(10, ' '))
      << csvQuoted(padded(t.name2, 40) + QString(10, ' ')) << vb::Trim(run.transmitterTin) << QStringLiteral("N")
      << csvQuoted(QString(30, ' ')) << csvQuoted(QString(30, ' ')) << csvQuoted(padded(t.address, 40).left(30))
      << csvQuoted(padded(t.city, 40).left(20)) << csvQuoted(padded(t.state, 2)) << csvQuoted(padded(t.zip, 9))
      << csvQuoted(padded(filing::digitsOf(run.contactPhone), 15));
    return f.join(QLatin1Char(','));
}

QString w3njRecord(const PayerRow& payer, const PayerTotals& totals) {
    return filing::layout::record(QStringLiteral("W-3NJ"), 200, njLayout(), NjCtx{payer, totals});
}

namespace {

struct VtCtx {
    const RunValues& run;
    const PayerRow& p;
    const QString& account;
    const PayerTotals& t;
    const VtAnswers& a;
};

const filing::layout::Layout<VtCtx>& vtLayout() {
    static const filing::layout::Layout<VtCtx> l = {
        {1, 15, K::Text, "Vermont Withholding Account Number", [](const VtCtx& c) -> FieldValue { return c.account; }},
        {16, 9, K::Text, "Payer TIN", [](const VtCtx& c) -> FieldValue { return vb::Trim(c.p.tin); }},
        {25, 4, K::Literal, "Tax Year", nullptr, "2022"},
        {29, 72, K::Text, "Payer Name", [](const VtCtx& c) -> FieldValue { return c.p.name1; }},
        {101, 1, K::Literal, "Filing Frequency", nullptr, "Q"},
        {110, 1, K::Literal, "Amended", nullptr, "N"},
        {111, 52, K::Zeros, "Zeros"},
        {163, 5, K::Zeros, "Zeros"},
        {168, 6, K::Count, "Number of Payees", [](const VtCtx& c) -> FieldValue { return c.t.payees; }},
        {174, 2, K::Zeros, "Zeros"},
        {176, 13, K::Money, "Vermont Payments Subject to Withholding",
         [](const VtCtx& c) -> FieldValue { return c.a.paymentsSubjectToWithholding; }},
        {189, 13, K::Money, "Vermont Tax Withheld", [](const VtCtx& c) -> FieldValue { return c.t.stateTax; }},
        {202, 13, K::Money, "Vermont Tax Withheld", [](const VtCtx& c) -> FieldValue { return c.t.stateTax; }},
        {215, 1, K::Literal, "Mark", nullptr, "Y"},
        {216, 50, K::Text, "Contact E-mail", [](const VtCtx& c) -> FieldValue { return c.run.contactEmail; }},
        {266, 1, K::Literal, "Mark", nullptr, "Y"},
        {267, 9, K::Text, "Transmitter TIN", [](const VtCtx& c) -> FieldValue { return vb::Trim(c.run.transmitterTin); }},
        {276, 4, K::Text, "Software Vendor Code", [](const VtCtx&) -> FieldValue { return filing::SoftwareVendorCode(); }},
    };
    return l;
}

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

struct WvCtx {
    const PayerRow& p;
    const PayerTotals& t;
    const WvAnswers& a;
};

Currency wholeDollars(Currency c) {
    const Currency cents = c.roundedToCentsHalfAway();
    std::int64_t dollars = cents.raw() / Currency::Scale;
    const std::int64_t rest = cents.raw() % Currency::Scale;
    if (rest >= Currency::Scale / 2) ++dollars;
    if (rest <= -Currency::Scale / 2) --dollars;
    return Currency::fromLong(dollars);
}

filing::layout::Layout<WvCtx> wvLayout() {
    filing::layout::Layout<WvCtx> l = {
        {1, 14, K::Literal, "Record Identifier", nullptr, "C54WVIT1032022"},
        {15, 9, K::Text, "Payer TIN", [](const WvCtx& c) -> FieldValue { return vb::Trim(c.p.tin); }},
        {24, 8, K::DigitsOnly, "WV Account Number", [](const WvCtx& c) -> FieldValue { return c.a.accountNumber; }},
        {92, 4, K::Zeros, "Zeros"},
        {96, 8, K::Count, "Number of Payees", [](const WvCtx& c) -> FieldValue { return c.t.payees; }},
        {104, 12, K::Count, "West Virginia Tax Withheld",
         [](const WvCtx& c) -> FieldValue {
             return qint64(wholeDollars(c.t.stateTax + c.t.localTax).raw() / Currency::Scale);
         }},
    };
    const char* names[5] = {"First Quarter Tax Due", "Second Quarter Tax Due", "Third Quarter Tax Due",
                            "Fourth Quarter Tax Due", "Total Tax Due"};
    for (int i = 0; i < 5; ++i) {
        filing::layout::Field<WvCtx> f{32 + 12 * i, 12, K::Count, names[i]};
        f.get = [i](const WvCtx& c) -> FieldValue { return qint64(c.a.taxDue[i].raw() / Currency::Scale); };
        l.push_back(f);
    }
    return l;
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
    return filing::layout::record(QStringLiteral("WH-434"), 279, vtLayout(),
                                  VtCtx{run, payer, vermontAccount, totals, answers});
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
    return filing::layout::record(QStringLiteral("IT-103"), 241, wvLayout(), WvCtx{payer, totals, answers});
}

}  // namespace tw::f1099::efile
