/*
 * Builds the T, A, B, C, K and F records of a 1099 filing file from field tables. Each table lists
 * positions, kinds and readers, and each build function wraps its arguments in a small context,
 * picks the table that the run's state rules call for and hands both to the record writer. The B
 * table is put together per form type from common fields, eighteen amounts and the form type's
 * tail. PayerTotals adds up the payee records for the totals that C, K and F carry. Sequence
 * numbers come from the caller, except in the T record.
 */
#include "f1099/efile/FireRecords.h"

#include "f1099/efile/FireForm.h"

#include "f1099/registry/FormTypes.h"
#include "filing/RecordLayout.h"
#include "filing/StateTable.h"
#include "platform/vb/Vb.h"

#include <map>

namespace tw::f1099::efile {

namespace {

using namespace filing::layout::names;
constexpr int Length = filing::FireRecordLength;

using filing::phoneDigits;
using tail::mark;
using tail::trimmed;

// A ZIP code of a US address: its 5 or 9 digits, anything else refused; a
// foreign address's postal code as it stands (the IRS takes letters there
// with the foreign indicator set).
QString zipOf(const QString& zip, bool us) { return us ? filing::usZipCode(zip) : zip; }

// ---------------------------------------------------------------------------
// T record

// The transmitter record with the number of payee records the file holds.
struct TCtx {
    // Held by reference here and in the other contexts: a context lives for the building of one
    // record and must not outlast the run values it points to.
    const RunValues& run;
    qint64 payees;
};

// The table is built on first use and shared by later runs, which works because its readers
// capture nothing and take everything from the context. The sequence number is fixed at 1, as the
// T record opens the file. With no vendor set, the vendor indicator is "I" and the vendor's
// foreign indicator stays blank, because isSet() is tested before foreign().
const Layout<TCtx>& tLayout() {
    using R = TCtx;
    static const Layout<R> t = {
        {1, 1, K::Literal, "Record Type", nullptr, "T"},
        {2, 4, K::DigitsOnly, "Payment Year", [](const R& c) -> FieldValue { return c.run.paymentYear; }},
        {6, 1, K::Exact, "Prior Year Data Indicator", [](const R& c) -> FieldValue { return mark(c.run.priorYear(), "P"); }},
        {7, 9, K::DigitsOnly, "Transmitter's TIN", [](const R& c) -> FieldValue { return c.run.transmitterTin; }},
        {16, 5, K::Text, "Transmitter Control Code", [](const R& c) -> FieldValue { return c.run.transmitter.tcc; }},
        {28, 1, K::Exact, "Test File Indicator", [](const R& c) -> FieldValue { return mark(c.run.testFiling, "T"); }},
        {29, 1, K::Exact, "Foreign Entity Indicator",
         [](const R& c) -> FieldValue { return mark(!c.run.transmitter.usCompany); }},
        {30, 40, K::Text, "Transmitter Name", [](const R& c) -> FieldValue { return c.run.transmitter.name1; }},
        {70, 40, K::Text, "Transmitter Name (Continuation)", [](const R& c) -> FieldValue { return c.run.transmitter.name2; }},
        {110, 40, K::Text, "Company Name", [](const R& c) -> FieldValue { return c.run.transmitter.name1; }},
        {150, 40, K::Text, "Company Name (Continuation)", [](const R& c) -> FieldValue { return c.run.transmitter.name2; }},
        {190, 40, K::Text, "Company Mailing Address", [](const R& c) -> FieldValue { return c.run.transmitter.address; }},
        {230, 40, K::Text, "Company City", [](const R& c) -> FieldValue { return c.run.transmitter.city; }},
        {270, 2, K::Text, "Company State", [](const R& c) -> FieldValue { return c.run.transmitter.state; }},
        {272, 9, K::Text, "Company ZIP Code",
         [](const R& c) -> FieldValue { return zipOf(c.run.transmitter.zip, c.run.transmitter.usCompany); }},
        {296, 8, K::Count, "Total Number of Payees", [](const R& c) -> FieldValue { return c.payees; }},
        {304, 40, K::Text, "Contact Name", [](const R& c) -> FieldValue { return c.run.contactName; }},
        {344, 15, K::Text, "Contact Telephone Number & Extension",
         [](const R& c) -> FieldValue { return digitsOf(c.run.contactPhone); }},
        {359, 50, K::Text, "Contact Email Address", [](const R& c) -> FieldValue { return c.run.contactEmail; }},
        {500, 8, K::Count, "Record Sequence Number", [](const R&) -> FieldValue { return qint64(1); }},
        {518, 1, K::Exact, "Vendor Indicator",
         [](const R& c) -> FieldValue { return c.run.vendor.isSet() ? QStringLiteral("V") : QStringLiteral("I"); }},
        {519, 40, K::Text, "Vendor Name", [](const R& c) -> FieldValue { return c.run.vendor.name; }},
        {559, 40, K::Text, "Vendor Mailing Address", [](const R& c) -> FieldValue { return c.run.vendor.mailingAddress; }},
        {599, 40, K::Text, "Vendor City", [](const R& c) -> FieldValue { return c.run.vendor.city; }},
        {639, 2, K::Text, "Vendor State", [](const R& c) -> FieldValue { return c.run.vendor.state; }},
        {641, 9, K::Text, "Vendor ZIP Code",
         [](const R& c) -> FieldValue { return c.run.vendor.foreign() ? c.run.vendor.zip : digitsOf(c.run.vendor.zip); }},
        {650, 40, K::Text, "Vendor Contact Name", [](const R& c) -> FieldValue { return c.run.vendor.contactName; }},
        {690, 15, K::Text, "Vendor Contact Phone Number & Extension",
         [](const R& c) -> FieldValue { return digitsOf(c.run.vendor.contactPhone); }},
        {740, 1, K::Exact, "Vendor Foreign Entity Indicator",
         [](const R& c) -> FieldValue { return mark(c.run.vendor.isSet() && c.run.vendor.foreign()); }},
    };
    return t;
}

// ---------------------------------------------------------------------------
// A record

struct ACtx {
    const RunValues& run;
    const PayerRow& payer;
    // Goes as it stands into the eighteen positions 28-45, so the caller supplies the text already
    // laid out.
    QString codes;
    qint64 sequence;
};

// The result has to fill positions 26 and 27: a one-character code such as "A" becomes "A" and a
// blank, while a form type with its own typeOfReturn gives both characters itself.
QString typeOfReturn(const QString& formCode) {
    const FireForm* form = fireFormOf(formCode);
    return form && form->typeOfReturn ? QString::fromLatin1(form->typeOfReturn) : formCode + QLatin1Char(' ');
}

// Whether the payer's own address is a US one: its state is a Postal
// Service abbreviation. A foreign address has a blank state and keeps its
// city, province and postal code in the free-format positions of the city,
// state and ZIP code; a payer with any other state stops the run before its
// record is written (FireRun::payerQuestions).
bool usAddress(const PayerRow& p) { return filing::isPostalAbbreviation(trimmed(p.state).toUpper()); }

// A payer is a foreign entity when its own address is not a US one; the
// transmitter's own payer row also when "Check if Transmitter is a US
// Company:" is unticked there.
bool foreignEntity(const ACtx& c) {
    const Transmitter& t = c.run.transmitter;
    // A transmitter whose payerNo is 0 has no payer row of its own. Without the test for 0, a
    // payer numbered 0 would be matched to it and take over the transmitter's US company setting.
    return !usAddress(c.payer) || (t.payerNo != 0 && c.payer.payerNo == t.payerNo && !t.usCompany);
}

const Layout<ACtx>& aLayout() {
    static const Layout<ACtx> t = {
        {1, 1, K::Literal, "Record Type", nullptr, "A"},
        {2, 4, K::DigitsOnly, "Payment Year", [](const ACtx& c) -> FieldValue { return c.run.paymentYear; }},
        {6, 1, K::Exact, "Combined Federal/State Filer", [](const ACtx& c) -> FieldValue { return mark(c.run.cfsfIndicator); }},
        {12, 9, K::Text, "Payer's TIN", [](const ACtx& c) -> FieldValue { return c.payer.tin; }},
        {21, 4, K::Text, "Payer Name Control", [](const ACtx& c) -> FieldValue { return c.payer.nameControl; }},
        {26, 2, K::Exact, "Type of Return", [](const ACtx& c) -> FieldValue { return typeOfReturn(c.run.formCode); }},
        {28, 18, K::Exact, "Amount Codes", [](const ACtx& c) -> FieldValue { return c.codes; }},
        // Each payer's own: a bookkeeper's file holds US and foreign clients,
        // transfer agents and others, under one transmitter.
        {52, 1, K::Exact, "Foreign Entity Indicator", [](const ACtx& c) -> FieldValue { return mark(foreignEntity(c)); }},
        {53, 40, K::Text, "First Payer Name Line", [](const ACtx& c) -> FieldValue { return c.payer.name1; }},
        {93, 40, K::Text, "Second Payer Name Line", [](const ACtx& c) -> FieldValue { return c.payer.name2; }},
        {133, 1, K::Exact, "Transfer Agent Indicator",
         [](const ACtx& c) -> FieldValue { return c.payer.transferAgent ? QStringLiteral("1") : QStringLiteral("0"); }},
        {134, 40, K::Text, "Payer Shipping Address", [](const ACtx& c) -> FieldValue { return c.payer.street; }},
        {174, 40, K::Text, "Payer City", [](const ACtx& c) -> FieldValue { return c.payer.city; }},
        {214, 2, K::Text, "Payer State", [](const ACtx& c) -> FieldValue { return c.payer.state; }},
        {216, 9, K::Text, "Payer ZIP Code", [](const ACtx& c) -> FieldValue { return zipOf(c.payer.zip, usAddress(c.payer)); }},
        {225, 15, K::Text, "Payer's Telephone Number", [](const ACtx& c) -> FieldValue { return phoneDigits(c.payer.phone); }},
        {500, 8, K::Count, "Record Sequence Number", [](const ACtx& c) -> FieldValue { return c.sequence; }},
    };
    return t;
}

// Starts from aLayout, so a change to a common field there reaches this table too. Only position 6
// is replaced, by a blank; position 46 is free in the base table, where the amount codes end at 45
// and the next field starts at 52.
const Layout<ACtx>& aCaliforniaLayout() {
    static const Layout<ACtx> t = layout::changed(
        aLayout(), Layout<ACtx>{{6, 1, K::Blank, "Combined Federal/State Filer"},
                                {46, 1, K::Exact, "Last Name First Indicator",
                                 [](const ACtx& c) -> FieldValue { return mark(c.run.lastNameFirst, "L"); }}});
    return t;
}

// ---------------------------------------------------------------------------
// B record: the common fields, the eighteen amounts and the tail of the form
// type (its place's FireForm).

QString tinType(const QString& t) {
    // Only "1" and "2" pass, after blanks around them are removed. Any other value, an empty one
    // included, is written as a blank and does not stop the run.
    const QString v = trimmed(t);
    return v == QLatin1String("1") || v == QLatin1String("2") ? v : QStringLiteral(" ");
}

// Fields made with BField::ref hand out a reference to a string that is already stored in the run,
// payee or dollars row. A reader that works its value out on the spot, such as the ZIP code, must
// use the plain form, since a reference to a temporary would dangle. The amounts at 55-270 and the
// tail from 544 on are joined in by bLayout and need those positions left free here.
BLayout commonLayout() {
    BLayout l = {
        {1, 1, K::Literal, "Record Type", nullptr, "B"},
        BField::ref(2, 4, K::DigitsOnly, "Payment Year", [](const BCtx& c) -> const QString& { return c.run.paymentYear; }),
        {6, 1, K::Exact, "Corrected Return Indicator",
         [](const BCtx& c) -> FieldValue { return mark(c.run.correctedForms && c.d().corrected, "G"); }},
        BField::ref(7, 4, K::Text, "Name Control", [](const BCtx& c) -> const QString& { return c.payee().nameControl; }),
        {11, 1, K::Exact, "Type of TIN", [](const BCtx& c) -> FieldValue { return tinType(c.payee().tinType); }},
        // Nine digits, or blanks while the TIN is not known.
        BField::ref(12, 9, K::Digits, "Payee's TIN", [](const BCtx& c) -> const QString& { return c.payee().tin; }),
        BField::ref(21, 20, K::Text, "Payer's Account Number for Payee",
                    [](const BCtx& c) -> const QString& { return c.d().payerAcct; }),
        {41, 4, K::Text, "Payer's Office Code",
         [](const BCtx& c) -> FieldValue {
             // The payee's department number is filed only when the run has a department;
             // otherwise the field gets empty text even if the payee row holds a number.
             return c.run.department.isEmpty() ? QString() : trimmed(c.payee().deptNo);
         }},
        {287, 1, K::Exact, "Foreign Country Indicator", [](const BCtx& c) -> FieldValue { return mark(!c.payee().usAddress); }},
        BField::ref(288, 40, K::Text, "First Payee Name Line", [](const BCtx& c) -> const QString& { return c.payee().name1; }),
        BField::ref(328, 40, K::Text, "Second Payee Name Line", [](const BCtx& c) -> const QString& { return c.payee().name2; }),
        BField::ref(368, 40, K::Text, "Payee Mailing Address", [](const BCtx& c) -> const QString& { return c.payee().street; }),
        BField::ref(448, 40, K::Text, "Payee City", [](const BCtx& c) -> const QString& { return c.payee().city; }),
        BField::ref(488, 2, K::Text, "Payee State", [](const BCtx& c) -> const QString& { return c.payee().state; }),
        {490, 9, K::Text, "Payee ZIP Code", [](const BCtx& c) -> FieldValue { return zipOf(c.payee().zip, c.payee().usAddress); }},
        {500, 8, K::Count, "Record Sequence Number", [](const BCtx& c) -> FieldValue { return c.sequence; }},
    };
    return l;
}

// Amount `i` of a payee record, refused when below zero for an item that
// takes no loss.
Currency noLoss(const BCtx& c, int i) {
    const Currency a = c.r.amounts[i];
    // The stored amount is compared before any rounding to cents, so even a fraction of a cent
    // below zero is refused. Zero passes.
    if (a < Currency()) {
        const QString shown = vb::Format(a, QStringLiteral("0.00"));
        // The caption comes from the same function that names the field in amountLayout, so the
        // message and the table call the amount by the same name.
        throw filing::FieldError(QStringLiteral("B"), payeeFieldCaption(c.run.formCode, i), shown,
                                 QStringLiteral("the amount %1 is negative; the IRS takes a negative amount only "
                                                "for an item that reflects a loss.")
                                     .arg(shown));
    }
    return a;
}

// The eighteen payment amounts, 55-270; signed only for the items that
// reflect a loss. Each is read straight from the record's amounts: a file
// holds one payee record per amount row.
BLayout amountLayout(const QString& formCode) {
    BLayout l;
    for (int i = 0; i < AmountCodeCount; ++i) {
        // Twelve positions per code: index 0 (code 1) starts at 55, and index 17 (code J) at 55 +
        // 12 * 17 = 259, ending at 270.
        const int start = 55 + 12 * i;
        // Codes that allow a loss read the amount directly and write it signed. The rest go
        // through noLoss, which throws on a negative amount before the field is written.
        if (negativeAmountAllowed(formCode, i)) {
            BField f{start, 12, K::SignedMoney, payeeFieldCaption(formCode, i)};
            // `i` is captured by value: the reader runs long after this loop has ended.
            f.get = [i](const BCtx& c) -> FieldValue { return c.r.amounts[i]; };
            l.push_back(f);
        } else {
            l.push_back(BField::money(start, 12, payeeFieldCaption(formCode, i), &noLoss, i));
        }
    }
    return l;
}

// Returns a table that stays in the cache for the rest of the program; a std::map keeps references
// to its entries valid while others are added, so a caller may hold on to the result. Only the
// form code and the state filing flag may shape the table. Anything else that varies between runs
// has to be read through BCtx, or a later run would get the table of an earlier one.
const BLayout& bLayout(const RunValues& run) {
    static std::map<QString, BLayout> cache;
    // Form code "A" gives "AF" for a federal filing and "AS" for a state one. They are kept apart
    // because the tail may differ between the two.
    const QString key = run.formCode + (run.stateFiling ? QLatin1Char('S') : QLatin1Char('F'));
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    const FireForm* form = fireFormOf(run.formCode);
    // A form type without a filing part has no tail to join. Callers that walk through all form
    // types have to leave such a type out first, as fireRecordPlaces does.
    if (!form) throw std::logic_error("no payee record layout for form type " + run.formCode.toStdString());
    BLayout all = layout::joined(layout::joined(commonLayout(), amountLayout(run.formCode)), form->tail(run.stateFiling));
    return cache.emplace(key, std::move(all)).first->second;
}

// ---------------------------------------------------------------------------
// C and K records

struct TotalsCtx {
    const RunValues& run;
    const PayerTotals& totals;
    qint64 sequence;
    QString block;  // WV tail or Iowa BEN
};
using TLayout = Layout<TotalsCtx>;

// Serves both the C and the K record, which differ here only in the record type `id`. The control
// totals are 18 wide: code 1 stands at 16-33 and code J at 16 + 18 * 17 = 322, ending at 339.
// Every total is signed, whatever the form type, so no choice per code is needed as in
// amountLayout.
TLayout totalsLayout(const char* id) {
    TLayout l = {
        {1, 1, K::Literal, "Record Type", nullptr, id},
        {2, 8, K::Count, "Number of Payees", [](const TotalsCtx& c) -> FieldValue { return c.totals.payees; }},
        {500, 8, K::Count, "Record Sequence Number", [](const TotalsCtx& c) -> FieldValue { return c.sequence; }},
    };
    for (int i = 0; i < AmountCodeCount; ++i) {
        filing::layout::Field<TotalsCtx> f{16 + 18 * i, 18, K::SignedMoney,
                                           QStringLiteral("Control Total ") + amountCode(i)};
        f.get = [i](const TotalsCtx& c) -> FieldValue { return c.totals.codes[i]; };
        l.push_back(f);
    }
    return l;
}

const TLayout& cLayout() {
    static const TLayout t = totalsLayout("C");
    return t;
}
// Adds the state tax total at 707-724, well behind the last control total, and leaves the plain C
// table as it is.
const TLayout& cCaliforniaLayout() {
    static const TLayout t = layout::joined(
        cLayout(), TLayout{{707, 18, K::Money, "State Income Tax Withheld Total",
                            [](const TotalsCtx& c) -> FieldValue { return c.totals.stateTax; }}});
    return t;
}
// The block fills 508-748 and so runs over 707-724, where the California table has its state tax
// total. That is why this one is built on the plain C table; the two additions cannot stand in one
// record.
const TLayout& cWestVirginiaLayout() {
    static const TLayout t = layout::joined(
        cLayout(), TLayout{{508, 241, K::Exact, "West Virginia IT-103", [](const TotalsCtx& c) -> FieldValue { return c.block; }}});
    return t;
}

// The totals end at 724 and 742, and the combined code takes 747-748. Unlike the cfsf field of a
// payee record, the code is written here without asking whether the run is a state filing.
const TLayout& kLayout() {
    static const TLayout t = layout::joined(
        totalsLayout("K"),
        TLayout{{707, 18, K::Money, "State Income Tax Withheld Total",
                 [](const TotalsCtx& c) -> FieldValue { return c.totals.stateTax; }},
                {725, 18, K::Money, "Local Income Tax Withheld Total",
                 [](const TotalsCtx& c) -> FieldValue { return c.totals.localTax; }},
                {747, 2, K::Exact, "Combined Federal/State Code", [](const TotalsCtx& c) -> FieldValue { return c.run.cfsfCode; }}});
    return t;
}
// The two added fields take 682-689 and 690-699, which are free in the K table: its control totals
// end at 339 and its state tax total starts at 707.
const TLayout& kIowaLayout() {
    static const TLayout t = layout::joined(
        kLayout(), TLayout{{682, 8, K::DigitsOnly, "Employer BEN", [](const TotalsCtx& c) -> FieldValue { return c.block; }},
                           {690, 10, K::Zeros, "Iowa zeros"}});
    return t;
}

// ---------------------------------------------------------------------------
// F record

struct FCtx {
    const RunValues& run;
    // Three counts of the same type in a row: buildF fills them by position, so a changed order
    // here would still compile and put the numbers in the wrong fields.
    qint64 payers, payees, sequence;
    Currency stateTax;
};

const Layout<FCtx>& fLayout() {
    static const Layout<FCtx> t = {
        {1, 1, K::Literal, "Record Type", nullptr, "F"},
        {2, 8, K::Count, "Number of A Records", [](const FCtx& c) -> FieldValue { return c.payers; }},
        {10, 21, K::Zeros, "Zeros"},
        {50, 8, K::Count, "Total Number of Payees", [](const FCtx& c) -> FieldValue { return c.payees; }},
        {500, 8, K::Count, "Record Sequence Number", [](const FCtx& c) -> FieldValue { return c.sequence; }},
    };
    return t;
}
// The total takes 31-49, exactly the gap between the zeros that end at 30 and the payee count that
// starts at 50, so it cannot be widened.
const Layout<FCtx>& fMaineLayout() {
    static const Layout<FCtx> t = layout::joined(
        fLayout(), Layout<FCtx>{{31, 19, K::Money, "Maine State Income Tax Withheld Total",
                                 [](const FCtx& c) -> FieldValue { return c.stateTax; }}});
    return t;
}

}  // namespace

// The totals are the sums of the amounts as the payee record carries them:
// each in whole cents, rounded as its field rounds it (an amount stored with
// a fraction of a cent, as another program may write one, adds what was filed).
void PayerTotals::add(const PayeeRecord& r) {
    // Each amount is rounded before it is added. Two records of 10.005 add 10.01 each and give
    // 20.02, the sum of what was filed; rounding only the sum of 20.01 would leave the total a
    // cent short.
    for (int i = 0; i < AmountCodeCount; ++i) codes[i] += r.amounts[i].roundedToCentsHalfAway();
    stateTax += r.state.stateTax.roundedToCentsHalfAway();
    localTax += r.state.localTax.roundedToCentsHalfAway();
    stateIncome += r.state.stateIncome.roundedToCentsHalfAway();
    // Every call counts one payee record, so add must run exactly once for each B record written,
    // one with only zero amounts included.
    ++payees;
}

// Gathers the names of the amount row's columns that a run needs: the key and common columns,
// those behind the amount codes, and those the form type's state part, tail and direct sales
// indicator read. A tail that starts reading another column must name it in tailColumns, or it
// will be missing from this list. For a form type without a filing part, the list ends after the
// amount columns.
QStringList dollarsColumns(const RunValues& run) {
    // The row key names a row whose cell cannot be read.
    QStringList c = {QStringLiteral("RecordNo"), QStringLiteral("PayeeNo"), QStringLiteral("Cor_RetInd"), QStringLiteral("PayerAcct")};
    // The state ids of the state lines.
    if (run.stateFiling) c << QStringLiteral("St_Idnum") << QStringLiteral("St_IdnumB");
    c << columnsRead(run.formCode) << columnsNotFiled(run.formCode);
    if (const FireForm* form = fireFormOf(run.formCode)) {
        // Skipping empty parts lets a form type give an empty list, or more than one blank between
        // names, without an empty column name getting in.
        const auto columns = [](const char* list) { return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts); };
        for (const char* column : form->state.columns)
            if (column) c << QString::fromLatin1(column);
        c << columns(form->tailColumns);
        if (form->directSales) c << QString::fromLatin1(form->directSales);
    }
    // The sources overlap, as a tail may name a column that the amounts or the state part already
    // read. The first occurrence stays, so the key columns remain in front.
    c.removeDuplicates();
    return c;
}

// One list for every form type and filing, unlike dollarsColumns. A record field that needs a
// further payee column needs it added here as well.
QStringList payeeColumns() {
    return {QStringLiteral("PayeeNo"),    QStringLiteral("PayeeName1"), QStringLiteral("PayeeName2"),
            QStringLiteral("PayeeStr"),   QStringLiteral("PayeeCity"),  QStringLiteral("PayeeState"),
            QStringLiteral("PayeeZip"),   QStringLiteral("PayeeTaxId"), QStringLiteral("TaxIdType"),
            QStringLiteral("NameControl"), QStringLiteral("DeptNo"),    QStringLiteral("TIN_Not"),
            QStringLiteral("Ctry_Code")};
}

// `code` is the index from 0 to 17, not the code character; amountCode turns it into the character
// that is shown, and the box follows in brackets.
QString payeeFieldCaption(const QString& formCode, int code) {
    return QStringLiteral("Payment Amount ") + amountCode(code) + QStringLiteral(" (") + boxOfCode(formCode, code) +
           QLatin1Char(')');
}

// The payee count goes into the first record of the file, so the caller has to know it before any
// B record is written.
QString buildT(const RunValues& run, qint64 payeeRecords) {
    return layout::record(QStringLiteral("T"), Length, tLayout(), TCtx{run, payeeRecords});
}

QString buildA(const RunValues& run, const PayerRow& payer, const QString& amountCodes, qint64 sequence) {
    const ACtx c{run, payer, amountCodes, sequence};
    // The rule that picks the California A table here also picks the California C table in buildC,
    // so a payer's opening and closing records match.
    return layout::record(QStringLiteral("A"), Length, run.rules().lastNameFirst ? aCaliforniaLayout() : aLayout(), c);
}

// Looks up the table and starts a new record on each call. PayeeRecords does the same work for a
// long run of payees with one table and one record.
QString buildB(const RunValues& run, const PayerRow& payer, const PayeeRecord& record, qint64 sequence) {
    const BCtx c{run, payer, record, sequence};
    return layout::record(QStringLiteral("B"), Length, bLayout(run), c);
}

// The table is chosen once, here, from the form code and the state filing flag, so an object
// serves only that pairing. A form type without a filing part already throws at this point.
PayeeRecords::PayeeRecords(const RunValues& run)
    : run_(run), layout_(bLayout(run)), rec_(QStringLiteral("B"), Length) {}

// Each call writes into the same record again and hands back a reference, so the caller has to use
// or copy the bytes before the next call.
const QByteArray& PayeeRecords::build(const PayerRow& payer, const PayeeRecord& record, qint64 sequence) {
    return layout::rebuild(rec_, layout_, BCtx{run_, payer, record, sequence});
}

QString buildC(const RunValues& run, const PayerTotals& totals, qint64 sequence, const QString& wvBlock) {
    const TotalsCtx c{run, totals, sequence, wvBlock};
    // The IT-103 test comes first and wins over the last-name-first rule. `wvBlock` is read only
    // by the West Virginia table; with either of the others its content has no effect.
    const TLayout& l = run.row().it103              ? cWestVirginiaLayout()
                       : run.rules().lastNameFirst ? cCaliforniaLayout()
                                                   : cLayout();
    return layout::record(QStringLiteral("C"), Length, l, c);
}

// buildK does not ask this itself, so the caller has to, before it builds a K record.
bool writesStateTotals(const RunValues& run) { return run.rules().stateTotals; }

QString buildK(const RunValues& run, const PayerTotals& totals, qint64 sequence, const QString& iowaBen) {
    const TotalsCtx c{run, totals, sequence, iowaBen};
    // `iowaBen` reaches the record only through the Iowa table and is ignored for every other
    // state.
    return layout::record(QStringLiteral("K"), Length, run.rules().iowaBen ? kIowaLayout() : kLayout(), c);
}

QString buildF(const RunValues& run, qint64 payerRecords, qint64 payees, Currency stateTax, qint64 sequence) {
    // The order follows FCtx, not the parameter list: the sequence goes before the state tax. The
    // tax is written only by the Maine table.
    const FCtx c{run, payerRecords, payees, sequence, stateTax};
    return layout::record(QStringLiteral("F"), Length, run.rules().maineTotal ? fMaineLayout() : fLayout(), c);
}

// Lists the field places of each record variant, with no payer or payee data needed. The tables of
// the T, A, C, K and F records are named by hand, so a new variant has to be added here too; the B
// tables follow from the list of form types.
std::vector<filing::layout::RecordPlaces> fireRecordPlaces() {
    using layout::placesOf;
    std::vector<filing::layout::RecordPlaces> out = {
        placesOf(QStringLiteral("T"), Length, tLayout()),
        placesOf(QStringLiteral("A"), Length, aLayout()),
        placesOf(QStringLiteral("A California"), Length, aCaliforniaLayout()),
        placesOf(QStringLiteral("C"), Length, cLayout()),
        placesOf(QStringLiteral("C California"), Length, cCaliforniaLayout()),
        placesOf(QStringLiteral("C West Virginia"), Length, cWestVirginiaLayout()),
        placesOf(QStringLiteral("K"), Length, kLayout()),
        placesOf(QStringLiteral("K Iowa"), Length, kIowaLayout()),
        placesOf(QStringLiteral("F"), Length, fLayout()),
        placesOf(QStringLiteral("F Maine"), Length, fMaineLayout()),
    };
    for (const FormType& t : formTypes()) {
        const QString code = QString::fromLatin1(t.code);
        // Without this, bLayout would throw for the first such type and no list would be returned.
        if (!fireFormOf(code)) continue;  // a form type not filed electronically
        for (bool state : {false, true}) {
            // An otherwise empty run is enough, as bLayout looks only at these two values and no
            // field reader is called without a context.
            RunValues run;
            run.formCode = code;
            run.stateFiling = state;
            out.push_back(placesOf(QStringLiteral("B %1%2").arg(QLatin1String(t.name), state ? " state" : ""), Length,
                                   bLayout(run)));
        }
    }
    return out;
}

}  // namespace tw::f1099::efile
