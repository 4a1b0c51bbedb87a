/*
 * Prints two reports on the current employer's employees, a name and address listing and a W-2
 * amount report, from one selection screen. The print click checks the choices and turns them into
 * an order number, runFor makes the query, and a Print method adds a beforeJob step and a page
 * design before it hands the run to printListing. A design is a table of positions with callbacks
 * that read data when they are called. It is built while the employer data is still empty and
 * beforeJob fills that data in place, so the two must share one object. In the amount report the
 * shared AmountRun also carries the W-2 recordset and the totals, which grow as blocks are made
 * and are read for the closing block.
 */
#include "EmployeeReports.h"

#include "EmployerListing.h"
#include "platform/core/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Vb.h"
#include "printing/ListingScreen.h"
#include "printing/PrintPrompts.h"
#include "printing/PrintRun.h"
#include "printing/PrintScreen.h"
#include "printing/PrintText.h"
#include "w2/W2Boxes.h"
#include "w2/entry/CurrentRecords.h"
#include "w2/print/W2Record.h"
#include "shell/ScreenColor.h"
#include "shell/ScreenNames.h"

#include <algorithm>

namespace tw::w2 {

using printing::BlockField;
using printing::ListingBlock;
using printing::ListingPage;
using printing::ListingRow;
namespace listing = printing::listing;

namespace {

const QString FirstTitle = QStringLiteral("E M P L O Y E R / E M P L O Y E E");
const QString SecondTitle = QStringLiteral("D A T A  V E R I F I C A T I O N  R E P O R T");
// Serves twice: as the last line of the page header and, in the amount report, as the line between
// two blocks.
const QString Rule(75, QLatin1Char('-'));
const QString NoCurrentRecord = QStringLiteral("There is no current record.");

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// The page header both reports print: titles, order line, the employer and
// the rule under it.
printing::ListingHeader reportHeader(std::shared_ptr<const ReportEmployer> employer, double orderLineX,
                                     const QString& orderLine) {
    // Wraps a plain function as a header text. The closure keeps its own shared_ptr, so the
    // employer outlives the caller, and it reads the employer when the text is asked for. Reading
    // it here would give empty strings, since beforeJob has not filled the object yet.
    auto fromEmployer = [employer](QString (*text)(const ReportEmployer&)) -> printing::HeaderText {
        return [employer, text](const ListingPage&) { return Value(text(*employer)); };
    };
    return {7.5,
            {{0.5, 0.6, listing::today()},
             {2.7, 0.6, listing::header(FirstTitle)},
             {7.5, 0.6, listing::pageLabel(QStringLiteral("Pg:"))},
             {2.1, 0.8, listing::header(SecondTitle)},
             {orderLineX, 0.98, listing::header(orderLine)},
             {0.5, 1.38, fromEmployer([](const ReportEmployer& e) { return QStringLiteral("Employer No: ") + e.number; })},
             {2.5, 1.38, fromEmployer([](const ReportEmployer& e) { return e.name; })},
             {6.5, 1.38, fromEmployer([](const ReportEmployer& e) { return e.tinLabel + e.tin; })},
             {0.5, 1.58, listing::header(Rule)}}};
}

// The fixed type "2" formats the number as a social security number whatever the employer's own
// IdType is.
QString ssnLabelText(const QString& ssn) { return QStringLiteral("SSN: ") + printing::formatTin(ssn, QStringLiteral("2")); }

QString departmentText(const QString& department) {
    return QStringLiteral("Dept: ") + vb::Trim(department);
}

QString mark(bool on) { return on ? QStringLiteral("X") : QString(); }

}  // namespace

// ---------------------------------------------------------------------------
// What both reports print

ReportEmployer reportEmployer(const EmployerRow& e) {
    ReportEmployer r;
    r.number = QString::number(e.employerNo);
    r.name = vb::Trim(e.name1);
    r.tinLabel = e.idType == QLatin1String("1") ? QStringLiteral("EIN: ") : QStringLiteral("SSN: ");
    r.tin = printing::formatTin(e.ein, e.idType);
    // This name is not printed on the page. It goes into the messages that stop a run, where
    // reportedEmployee and the W-2 check put it in front of the employee's name.
    r.record = employerRecordName(e);
    return r;
}

namespace {
EmployerRow currentEmployerRow() {
    // The row comes from the employer screen's own data source, so the report covers the employer
    // that is current there at the moment of the call.
    const EmployerRow e = readEmployer(printing::currentRow(shell::rowSourceOf<CurrentEmployer>(), screens::frmEmployersDE));
    // The check comes before the row is handed out, so neither the header nor the W-2 check of a
    // run works with a refused employer.
    requireStored(e.refused, employerRecordName(e), employerRules().screen);
    return e;
}

// An employee row of a report, as its screen stores it.
EmployeeRow reportedEmployee(const ReportEmployer& employer, const db::Recordset& row) {
    // Reads and checks the whole employee row at each call. The listing calls this once for each
    // field that goes through its "of" helper, the amount report once for each employee.
    EmployeeRow e = readEmployee(row);
    requireStored(e.refused, employer.record + QStringLiteral(", ") + employeeRecordName(e), employeeRules().screen);
    return e;
}
}  // namespace

ReportEmployer currentReportEmployer() { return reportEmployer(currentEmployerRow()); }

const ReportOrder& reportOrder(int formOrder) {
    // The columns after the leading ones break ties: in order 1 two employees with the same full
    // name follow each other by SSN, and in order 4 the employees of one department are sorted by
    // name. The table is static, so the returned reference stays valid after the call.
    static const ReportOrder orders[] = {
        {1, QStringLiteral("In Alphabetical Order"),
         QStringLiteral(" ORDER BY [LastName], [FirstName], [MiddleName], [Suffix], [SSN]")},
        {2, QStringLiteral("In Social Security Number Order"),
         QStringLiteral(" ORDER BY [SSN], [LastName], [FirstName], [MiddleName], [Suffix]")},
        {3, QStringLiteral("In Order of Entry"),
         QStringLiteral(" ORDER BY [EmployeeNo], [SSN], [LastName], [FirstName], [MiddleName], [Suffix]")},
        {4, QStringLiteral("In Order by Department, by Name"),
         QStringLiteral(" ORDER BY [DepartmentNo], [LastName], [FirstName], [MiddleName], [Suffix], [SSN]")},
    };
    // Orders 1 to 3 map to entries 0 to 2, and any other number takes entry 3. So 2 gives the SSN
    // order, while 4, 0 and 9 all give the department order and no index leaves the table.
    return orders[formOrder >= 1 && formOrder <= 3 ? formOrder - 1 : 3];
}

QString reportCityLine(const EmployeeRow& e) {
    if (e.usAddress) {
        // The US parts are joined untrimmed, so blanks stored in the city stay in the line.
        QString line = e.city + ' ' + e.state + ' ' + e.zip;
        // An extension of nothing but blanks counts as none. With "1234" the line reads "Austin TX
        // 78701 - 1234", without it "Austin TX 78701".
        if (!vb::Trim(e.zipExtension).isEmpty()) line += QStringLiteral(" - ") + e.zipExtension;
        return line;
    }
    // An empty part still leaves its separator: a city with no foreign state is followed by two
    // blanks and then the postal code.
    return vb::RTrim(e.city) + ' ' + vb::RTrim(e.foreignState) + ' ' + vb::RTrim(e.foreignPostalCode) + ' ' +
           e.foreignCountryCode;
}

// ---------------------------------------------------------------------------
// Employee name and address listing

QString listingName(const EmployeeRow& e) {
    // The outer trim removes the separator when there is no middle name. "Ann", "" and "Lee"
    // therefore give "Ann Lee" with a single blank, and the same trim in the return statement
    // drops the blank left by a missing suffix.
    const QString given = vb::RTrim(vb::RTrim(e.firstName) + ' ' + vb::RTrim(e.middleName));
    return vb::RTrim(given + ' ' + vb::RTrim(e.lastName) + ' ' + vb::RTrim(e.suffix));
}

printing::ListingDesign employeeListingDesign(std::shared_ptr<const ReportEmployer> employer, int formOrder) {
    const ReportOrder& order = reportOrder(formOrder);
    // The two short order lines start at 3.5 inches and the two longer ones further left. A number
    // outside 1 to 4 gets 2.8, which matches the department order that reportOrder falls back to.
    const double orderX = formOrder == 1 || formOrder == 3 ? 3.5 : formOrder == 2 ? 2.9 : 2.8;
    printing::ListingDesign d;
    d.jobTitle = QStringLiteral("Print Employees' Data Verification Report");
    d.header = reportHeader(employer, orderX, order.orderLine);
    // The copy shares the header's callbacks and through them the same employer object, so it too
    // shows what beforeJob fills in.
    d.closingHeader = d.header;
    // Makes a field text from a function of the employee. Each such field goes through
    // reportedEmployee, so a refused row stops the report at the first of them instead of printing
    // in part.
    auto of = [employer](QString (*text)(const EmployeeRow&)) -> printing::BlockText {
        return [employer, text](const ListingRow& r) { return Value(text(reportedEmployee(*employer, r.records()))); };
    };
    using listing::label;
    using listing::rightTrimmed;
    using listing::trimmed;
    // Positions are those of the first block on the page. Fields that need one column name it
    // directly, while those built from several columns or from a flag go through "of". The rows
    // come from the Employees table, so the names w2Column gives for the state boxes have to be
    // columns of that table as well. Entries with {} have a place but no text.
    d.block = {
        {0.6, 2.2, of(listingName)},
        {6.5, 2.2, of([](const EmployeeRow& e) { return ssnLabelText(e.ssn); })},
        {6.4, 2.4, of([](const EmployeeRow& e) { return departmentText(e.departmentNo); })},
        {1.1, 2.4, trimmed(QStringLiteral("AddressLine1"))},
        {1.1, 2.6, trimmed(QStringLiteral("AddressLine2"))},
        {1.1, 2.8, of(reportCityLine)},
        {1.1, 3.05, {}},
        {2.1, 3.05, {}},
        {2.3, 3.05, label(QStringLiteral("Stat Emp:"))},
        {3.3, 3.05, of([](const EmployeeRow& e) { return mark(e.statutory); })},
        {3.6, 3.05, label(QStringLiteral("Ret.Plan:"))},
        {4.6, 3.05, of([](const EmployeeRow& e) { return mark(e.retirementPlan); })},
        {4.8, 3.05, label(QStringLiteral(" Sick Pay:"))},
        {5.9, 3.05, of([](const EmployeeRow& e) { return mark(e.thirdPartySickPay); })},
        {6.1, 3.05, {}},
        {7.1, 3.05, {}},
        {2.1, 3.45, label(QStringLiteral("Box 15:  State  Employer ID   Locality "))},
        {2.5, 3.65, label(QStringLiteral("(A)"))},
        {3.1, 3.65, trimmed(QLatin1String(w2Column("15a state")))},
        {3.7, 3.65, rightTrimmed(QLatin1String(w2Column("15a id")))},
        {5.1, 3.65, rightTrimmed(QLatin1String(w2Column("20a")))},
        {2.5, 3.85, label(QStringLiteral("(B)"))},
        {3.1, 3.85, rightTrimmed(QLatin1String(w2Column("15b state")))},
        {3.7, 3.85, rightTrimmed(QLatin1String(w2Column("15b id")))},
        {5.1, 3.85, rightTrimmed(QLatin1String(w2Column("20b")))},
    };
    // Four blocks of 2.1 inches take 8.4 inches. The fourth starts 6.3 inches below the first,
    // which puts its name line at 2.2 + 6.3 = 8.5 and its last line at 3.85 + 6.3 = 10.15.
    d.blockHeight = 2.1;
    d.blocksPerPage = 4;
    // The total line steps 2.2 inches a block, a little more than the blocks.
    d.totalPitch = 2.2;
    d.totalText = QStringLiteral("***** Total Number of Employees for this Employer = ");
    d.totalTail = QStringLiteral(" *****");
    d.endOfRecords = printing::EndOfRecords::End;
    d.endOfRecordsMessage = NoCurrentRecord;
    d.printError = [](const VbError& e, int fieldNo, const ListingRow&) {
        ui::MsgBox(printing::printErrorText(e, fieldNo, printing::PrintErrorWording::AtCaseEquals) +
                       QStringLiteral(" for "),
                   ui::mb::OKOnly, QStringLiteral("Print Employee Name and Address listing"));
    };
    return d;
}

// ---------------------------------------------------------------------------
// W-2 amount verification report

QString amountReportName(const EmployeeRow& e) {
    const QString first = vb::RTrim(e.firstName);
    const QString middle = vb::RTrim(e.middleName);
    const QString last = vb::RTrim(e.lastName);
    const QString suffix = vb::RTrim(e.suffix);
    // The trim drops the separator when the middle name is missing, so the length tested below is
    // that of the visible given names.
    const QString given = vb::RTrim(first + ' ' + middle);
    const QString tail = last + ' ' + suffix;
    QString line;
    // Padding lines up the last names. "Ann Lee" has 7 characters, is padded to 16 and followed by
    // 3 blanks, so the last name starts at character 20. Given names longer than 16 get one blank
    // instead.
    if (given.size() <= 16)
        line = given.leftJustified(16, QLatin1Char(' ')) + blanks(3) + tail;
    else
        line = given + ' ' + tail;
    line = vb::RTrim(line);
    // Each step runs only if the line is still over 40 characters: first the padding goes, then
    // the middle name, then the given names shrink to initials. With 7 given characters and a last
    // part of 25, the padded line has 44 and the first step brings it to 33. The last name and
    // suffix are never cut, so a last part of more than 36 characters stays over 40 even with two
    // initials.
    if (line.size() > 40) line = vb::RTrim(given + ' ' + tail);
    if (line.size() > 40) line = vb::RTrim(first + ' ' + tail);
    if (line.size() > 40) line = vb::RTrim(first.left(1) + ' ' + middle.left(1) + ' ' + tail);
    return line;
}

namespace {

// The 60 rows of a block: X, Y (already raised 0.4 inch into the slot),
// width and alignment; rows 1 to 30 print 7.5 inches wide, left-aligned.
std::vector<printing::BlockItem> amountRows() {
    struct R {
        double x, y, w;
        int a;
    };
    // The order of the rows is the field number: row n takes the text at index n - 1 of the blocks
    // that amountBlock and totalsBlock fill. Moving a row means changing those indexes too. Rows
    // 26 to 30 get no text from either block.
    static const R rows[60] = {
        {0.6, 2.2, 7.5, 0}, {4.8, 2.2, 7.5, 0},  {6.8, 2.2, 7.5, 0},  {1.1, 2.4, 7.5, 0},  {1.1, 2.6, 7.5, 0},
        {1.1, 2.8, 7.5, 0}, {0.7, 3.05, 7.5, 0}, {0.7, 3.25, 7.5, 0}, {0.7, 3.45, 7.5, 0}, {0.5, 3.65, 7.5, 0},
        {0.5, 3.85, 7.5, 0}, {0.5, 4.05, 7.5, 0}, {0.5, 4.25, 7.5, 0}, {0.6, 4.45, 7.5, 0}, {0.7, 4.65, 7.5, 0},
        {0.7, 4.85, 7.5, 0}, {5.1, 2.4, 7.5, 0},  {5.5, 2.65, 7.5, 0}, {6.1, 2.65, 7.5, 0}, {6.7, 2.65, 7.5, 0},
        {7.2, 4.65, 7.5, 0}, {5.5, 2.85, 7.5, 0}, {6.1, 2.85, 7.5, 0}, {6.7, 2.85, 7.5, 0}, {7.2, 4.85, 7.5, 0},
        {0.2, 3.05, 7.5, 0}, {0.2, 3.05, 7.5, 0}, {0.2, 3.05, 7.5, 0}, {0.2, 3.05, 7.5, 0}, {0.2, 3.05, 7.5, 0},
        {1.1, 3.05, 1.2, 2}, {3.0, 3.05, 1.2, 2}, {5.0, 3.05, 1.2, 2}, {6.6, 3.05, 1.2, 2}, {1.1, 3.25, 1.2, 2},
        {3.0, 3.25, 1.2, 2}, {5.0, 3.25, 1.2, 2}, {6.6, 3.25, 1.2, 2}, {1.1, 3.45, 1.2, 2}, {3.0, 3.45, 1.2, 2},
        {5.0, 3.45, 1.2, 2}, {1.1, 3.65, 1.7, 0}, {4.8, 3.65, 3.5, 0}, {5.4, 3.65, 2.95, 0}, {1.1, 3.85, 1.1, 0},
        {4.8, 3.85, 3.5, 0}, {5.4, 3.85, 2.95, 0}, {1.1, 4.05, 1.2, 0}, {4.8, 4.05, 1.1, 0}, {5.4, 4.05, 2.95, 0},
        {1.1, 4.25, 1.2, 0}, {5.4, 4.25, 2.95, 0}, {1.1, 4.65, 1.1, 2}, {2.6, 4.65, 1.2, 2}, {4.1, 4.65, 1.2, 2},
        {5.7, 4.65, 1.1, 2}, {1.1, 4.85, 1.1, 2}, {2.6, 4.85, 1.2, 2}, {4.1, 4.85, 1.2, 2}, {5.7, 4.85, 1.1, 2},
    };
    // The table holds Y before the shift, so the first row's 2.2 becomes 1.8. Change this one
    // constant to move the whole block.
    constexpr double Up = 0.4;
    std::vector<printing::BlockItem> out;
    // The text stays empty here because each block brings its own sixty texts through blocksOfRow.
    for (const R& r : rows) out.push_back({r.x, r.y - Up, {}, r.w, r.a});
    return out;
}

// The column labels of fields 7 to 16; field 10 of a W-2's block ends in 30
// blanks, that of the totals block does not.
void boxLabels(ListingBlock& b, bool w2Block) {
    // Each label row is one string in which the blanks set the distances, while the amounts beside
    // the labels are separate fields with their own X. A changed gap shifts the later labels of
    // that row away from their amounts.
    const QString gap16 = blanks(16), gap15 = blanks(15);
    b[6].text = QStringLiteral("(1)") + gap16 + "(2)" + gap16 + "(3)" + gap16 + "(4)";
    b[7].text = QStringLiteral("(5)") + gap16 + "(6)" + gap16 + "(7)" + gap16 + "(8)";
    b[8].text = QStringLiteral("(9)") + gap15 + "(10)" + gap15 + "(11)" + gap16;
    b[9].text = QStringLiteral("(12a)") + blanks(20) + "(13) Stat. Emp." + (w2Block ? blanks(30) : QString());
    b[10].text = QStringLiteral("(12b)") + blanks(25) + "Ret. Plan";
    b[11].text = QStringLiteral("(12c)") + blanks(25) + "3rd Party";
    b[12].text = QStringLiteral("(12d)") + blanks(27) + "Sick Pay";
    b[13].text = QStringLiteral("(16)  St Wages   (17) St inc tax (18) Loc.wages (19) Local tax (20) City");
    b[14].text = QStringLiteral("a");
    b[15].text = QStringLiteral("b");
}

// Size given to the box 14 lines of a W-2, which can hold a label, a description and an amount in
// one field.
constexpr double Box14Size = 11.5;
constexpr double LongStateIdSize = 10;

// The report's fields of each box 12 and box 14 line.
constexpr int box12Fields[] = {42, 45, 48, 51};
// These are field numbers counted from 1, so the blocks subtract 1 to get an index. Line c, which
// is i = 2, puts box 12 into field 48 at b[47] and box 14 into field 50 at b[49].
constexpr int box14Fields[] = {44, 47, 50, 52};
// The boxes the report prints in its rows of amounts: boxes 1 to 11, box 14's
// amounts, and the four amounts of state lines A and B.
constexpr const W2Box* kBoxes1To11[] = {&w2Box("1"), &w2Box("2"), &w2Box("3"), &w2Box("4"),  &w2Box("5"), &w2Box("6"),
                                         &w2Box("7"), &w2Box("8"), &w2Box("9"), &w2Box("10"), &w2Box("11")};
// Used for the totals only. A W-2's own block takes its box 14 amounts straight from the row,
// since they share a field with the description.
constexpr const W2Box* kBox14Amounts[] = {&w2Box("14a"), &w2Box("14b"), &w2Box("14c"), &w2Box("14d")};
// The order is the field order: entry i goes to field 53 + i, so the four boxes of line A fill
// fields 53 to 56 and those of line B fields 57 to 60.
constexpr const W2Box* kStateAmounts[] = {&w2Box("16a"), &w2Box("17a"), &w2Box("18a"), &w2Box("19a"),
                                          &w2Box("16b"), &w2Box("17b"), &w2Box("18b"), &w2Box("19b")};

// Line counts from 0, so 0 gives "(14a) " and 3 gives "(14d) ". The blank at the end separates the
// label from what follows.
QString box14Label(int line) { return QStringLiteral("(14%1) ").arg(QChar('a' + line)); }

// A box 14 line: its label, description and amount as far as they are
// there; a line without either prints nothing.
QString box14Line(int line, const QString& description, Currency amount) {
    const QString desc = vb::Trim(description);
    const QString money = printing::formatAmount(amount);
    // A single blank is what formatAmount returns when there is nothing to print, so the
    // comparison has to be with " " and not with an empty string.
    const bool noAmount = money == QLatin1String(" ");
    if (desc.isEmpty() && noAmount) return QString();
    if (desc.isEmpty()) return box14Label(line) + money;
    if (noAmount) return box14Label(line) + desc;
    return box14Label(line) + desc + ' ' + money;
}

QString box12Line(const Box12Entry& e) {
    const QString money = printing::formatAmount(e.amount);
    // Without an amount the code is dropped too, unlike box 14, where a description prints on its
    // own.
    if (money == QLatin1String(" ")) return QString();
    return e.code.left(2) + ' ' + money;
}

BlockField stateId(const QString& id) {
    const QString trimmed = vb::Trim(id);
    // The length test ignores blanks on both sides, while the printed text loses only those at its
    // end. An id of 12 characters gets size 0, one of 13 gets size 10.
    return {vb::RTrim(id), trimmed.size() > 12 ? LongStateIdSize : 0};
}

}  // namespace

void AmountTotals::add(const W2AmountRow& w2) {
    // An amount without a value cannot be printed or summed: the run stops.
    for (const QString& column : w2.amountsWithoutValue)
        if (column != QLatin1String(w2Column("benefits"))) VbError::raise(err::InvalidUseOfNull, column);
    // Reached only after the listed columns have passed, so a W-2 that stops the run adds nothing
    // to the totals. A missing value in the benefits column does not stop it.
    sums.add(w2);
}

ListingBlock amountBlock(const EmployeeRow& e, const W2AmountRow& w) {
    // Sixty entries to match the sixty rows of amountRows. The index is the field number less 1.
    ListingBlock b(60);
    b[0].text = amountReportName(e);
    b[1].text = ssnLabelText(e.ssn);
    b[2].text = departmentText(e.departmentNo);
    b[3].text = vb::Trim(e.locationAddress);
    b[4].text = vb::Trim(e.deliveryAddress);
    b[5].text = reportCityLine(e);
    boxLabels(b, true);
    b[16].text = QStringLiteral("Box 15:  State  Employer ID");
    b[17].text = QStringLiteral("(A)");
    b[18].text = vb::Trim(w.lineA.state);
    b[19] = stateId(w.lineA.stateId);
    b[20].text = vb::RTrim(w.lineA.localityName);
    b[21].text = QStringLiteral("(B)");
    b[22].text = vb::RTrim(w.lineB.state);
    b[23] = stateId(w.lineB.stateId);
    b[24].text = vb::RTrim(w.lineB.localityName);
    // Boxes 1 to 11 go to fields 31 to 41, so box 1 is b[30] and box 11 is b[40].
    for (size_t i = 0; i < std::size(kBoxes1To11); ++i) b[30 + i].text = printing::formatAmount(kBoxes1To11[i]->amountIn(w));
    // Field 41 is box 11. The "G " goes in front only when an amount is there, so an empty box
    // does not show a lone letter. This has to follow the loop above, which would overwrite it.
    if (w.sec457 && b[40].text.toString() != QLatin1String(" ")) b[40].text = QStringLiteral("G ") + b[40].text.toString();
    for (int i = 0; i < 4; ++i) {
        // Entry i of each array is the line with letter a + i, and the two texts land side by side
        // on the same printed line.
        b[size_t(box12Fields[i] - 1)].text = box12Line(w.box12[size_t(i)]);
        b[size_t(box14Fields[i] - 1)] = {box14Line(i, w.box14Description[size_t(i)], w.box14Amount[size_t(i)]), Box14Size};
    }
    // The three marks come from the employee and not from the W-2, so an employee with several
    // W-2s shows the same marks in each block.
    b[42].text = mark(e.statutory);
    b[45].text = mark(e.retirementPlan);
    b[48].text = mark(e.thirdPartySickPay);
    for (size_t i = 0; i < std::size(kStateAmounts); ++i) b[52 + i].text = printing::formatAmount(kStateAmounts[i]->amountIn(w));
    return b;
}

ListingBlock totalsBlock(const AmountTotals& t) {
    ListingBlock b(60);
    b[0].text = blanks(14) + QStringLiteral("**************  Report Totals  **************");
    // The two counts use fields 5 and 6, which hold an address line and the city line in a W-2's
    // block.
    b[4].text = QStringLiteral("Total Number of Employees = ") + QString::number(t.employees);
    b[5].text = QStringLiteral("Total Number of W-2s = ") + QString::number(t.sums.records);
    boxLabels(b, false);
    // Each box knows its slot in the sums through its total member, so the fields follow the order
    // of the box array and not the order of the slots.
    for (size_t i = 0; i < std::size(kBoxes1To11); ++i)
        b[30 + i].text = printing::formatAmount(t.sums.slot[size_t(kBoxes1To11[i]->total)]);
    b[41].text = QStringLiteral("Tot. Def. Comp.");
    b[44].text = printing::formatAmount(t.sums.slot[size_t(w2Box("12a").total)]);
    for (int i = 0; i < 4; ++i) {
        const QString money = printing::formatAmount(t.sums.slot[size_t(kBox14Amounts[i]->total)]);
        const QString label = box14Label(i);
        // The label prints even when there is no total, unlike box14Line, which returns an empty
        // text for an empty line.
        b[size_t(box14Fields[i] - 1)].text =
            money == QLatin1String(" ") ? (i == 0 ? vb::RTrim(label) : label) : label + money;
    }
    for (size_t i = 0; i < std::size(kStateAmounts); ++i)
        b[52 + i].text = printing::formatAmount(t.sums.slot[size_t(kStateAmounts[i]->total)]);
    return b;
}

std::vector<W2AmountRow> AmountRun::w2sOfEmployee(qint64 employeeNo) {
    const std::vector<Value> params{Value(employeeNo)};
    // The first call opens the set and later calls run the same statement again with another
    // employee number. An existing set stays on the file it was opened on, so a new run has to
    // reset it before w2File can take effect.
    if (!w2s) {
        w2s = std::make_unique<db::Recordset>(
            w2File, QStringLiteral("SELECT * FROM [W2Dollars] WHERE [EmployeeNo] = ? ORDER BY [RecordNo]"), params,
            db::LockMode::Optimistic, db::ReadMode::ForwardOnly);
        // The reader works on this very recordset, so it is made together with it and must be
        // dropped whenever the set is.
        readW2 = std::make_unique<W2AmountReader>(*w2s);
    } else {
        w2s->Requery(params);
    }
    std::vector<W2AmountRow> out;
    // The set reads forward only, so its rows are copied out in one pass. An employee without W-2s
    // gives an empty vector.
    for (; !w2s->Eof(); w2s->MoveNext()) out.push_back(readW2->read());
    return out;
}

printing::ListingDesign amountReportDesign(std::shared_ptr<AmountRun> run, int formOrder) {
    const ReportOrder& order = reportOrder(formOrder);
    const double orderX = formOrder == 1 || formOrder == 3 ? 3.5 : 2.8;
    printing::ListingDesign d;
    d.jobTitle = QStringLiteral("Print Employees' Data Verification Report");
    // This shared_ptr points at the employer inside the run but shares ownership of the whole run,
    // so the header keeps the run alive. It stays valid because beforeJob assigns to that member
    // and does not replace the run.
    d.header = reportHeader(std::shared_ptr<const ReportEmployer>(run, &run->employer), orderX, order.orderLine);
    d.closingHeader = d.header;
    d.block = amountRows();
    // Three blocks of 3.0 inches: the third starts 6 inches below the first, so its last row
    // prints at 4.85 - 0.4 + 6 = 10.45.
    d.blockHeight = 3.0;
    d.blocksPerPage = 3;
    d.betweenBlocks = {{0.5, 1.58, listing::label(Rule), 7.5, 0}};
    // Turns one employee row into as many blocks as the employee has W-2s. The totals grow here as
    // a side effect, so calling it twice for one row would count that employee twice.
    d.blocksOfRow = [run](const ListingRow& row) {
        const EmployeeRow e = reportedEmployee(run->employer, row.records());
        std::vector<ListingBlock> blocks;
        const std::vector<W2AmountRow> w2s = run->w2sOfEmployee(e.employeeNo);
        // An employee without W-2s prints nothing and is not counted, so the total of employees
        // can be lower than the number of rows the query finds.
        if (w2s.empty()) return blocks;
        for (const W2AmountRow& w : w2s) {
            // Checked before the W-2 is put into a block or added to the totals. The message names
            // employer, employee and W-2, so the user can find the record.
            requireStored(w.refused,
                          run->employer.record + QStringLiteral(", ") + employeeRecordName(e) + QStringLiteral(", ") +
                              w2RecordName(w),
                          w2AmountRules().screen);
            blocks.push_back(amountBlock(e, w));
            run->totals.add(w);
        }
        // Counted once for the employee, outside the loop: one with two W-2s adds 1 here and 2 to
        // the W-2 count.
        ++run->totals.employees;
        return blocks;
    };
    // The totals are read when the block is asked for. Taken while the design is built they would
    // still be zero.
    d.closingBlock = [run](int) { return totalsBlock(run->totals); };
    d.endOfRecords = printing::EndOfRecords::End;
    d.endOfRecordsMessage = NoCurrentRecord;
    d.printError = [](const VbError& e, int fieldNo, const ListingRow&) {
        ui::MsgBox(printing::printErrorText(e, fieldNo, printing::PrintErrorWording::AtCaseEquals) +
                       QStringLiteral(" for  where Case = ") + QString::number(fieldNo),
                   ui::mb::OKOnly, QStringLiteral("Print W-2 Dollars Data Verification Report"));
    };
    return d;
}

// ---------------------------------------------------------------------------
// The screen

frmPrintEmployees::frmPrintEmployees() : ui::Form(screens::frmPrintEmployees) {
    setCaption(QStringLiteral("Employee Data Verification Reports"));
    printing::useButtonFont(*this);
    Move(0, 0, 8325, 5505);
    Frame2.Move(240, 240, 2415, 2895);
    Frame1.Move(3000, 240, 2295, 2895);
    Frame3.Move(5640, 240, 2415, 2895);
    for (ui::Frame* f : {&Frame1, &Frame2, &Frame3}) f->setBackColor(ui::color::DesignColor);
    printing::placeOption(Option4, 240, 480, 1695, 615);
    printing::placeOption(Option5, 240, 1560, 1575, 735);
    printing::placeOption(Option1, 240, 360, 1575, 435);
    printing::placeOption(Option2, 240, 960, 1575, 495);
    printing::placeOption(Option3, 240, 1560, 1455, 495);
    printing::placeOption(Option6, 240, 2040, 1575, 615);
    printing::placeOption(Option7, 360, 360, 1575, 615);
    printing::placeOption(Option8, 360, 1200, 1455, 615);
    Option4.setToolTipText(QStringLiteral("Selects a name and address listing of all Employees for the Employer."));
    Option5.setToolTipText(
        QStringLiteral("Selects a W-2 Dollar verification report for all employees of the Employer."));
    Option1.setToolTipText(QStringLiteral("Print the report alphabetically by name of Employee"));
    Option2.setToolTipText(QStringLiteral("Print the report in employee social security number order"));
    Option3.setToolTipText(QStringLiteral("Print the report in the order in which employees were entered"));
    Option6.setToolTipText(QStringLiteral("Print the report in order by Department No, by name of employee"));
    Option7.setToolTipText(QStringLiteral("Print the report for all departments and include all employees."));
    Option8.setToolTipText(QStringLiteral(
        "Print the report for all employees of one specific department to be entered below."));
    Label1.Move(240, 1800, 1935, 255);
    Label1.setAlignment(Qt::AlignCenter);
    Label1.setBackColor(ui::color::DesignColor);
    MaskEdBox1.Move(840, 2160, 735, 375);
    MaskEdBox1.setMask(ui::upperMask(5));
    MaskEdBox1.setPromptChar(QStringLiteral("_"));
    MaskEdBox1.setToolTipText(QStringLiteral("Enter the Department Number for which this report is to be printed."));
    DMWin1.Move(2400, 3480, 3495, 495);
    DMWin1.setToolTipText(QStringLiteral("Click to print the selected report."));
    cmdSelectPrinter.Move(2400, 4080, 3495, 495);
    cmdSelectPrinter.setToolTipText(QStringLiteral(
        "Click to change the selected printer if you have more than one printer available for use."));
    cmdClose.Move(2400, 4680, 3495, 495);
    cmdClose.setToolTipText(
        QStringLiteral("Close the Employee Data Verification Reports menu  and return to the Employee screen."));
    // Neither data control is shown. Data1 is handed to printListing for the employee rows, while
    // Data2 only supplies the name of the file that holds the W-2s.
    Data1.Move(120, 5040, 1815, 345);
    Data1.setCaption(QStringLiteral("Data1"));
    Data1.setRecordSource(QStringLiteral("Employees"));
    Data1.hide();
    Data2.Move(6360, 5040, 2055, 345);
    Data2.setCaption(QStringLiteral("Data2"));
    Data2.setRecordSource(QStringLiteral("W2Dollars"));
    Data2.hide();
    printing::fitCaption(cmdClose);
    for (ui::Frame* f : {&Frame1, &Frame2, &Frame3}) printing::fitFrameTitle(*f);

    Option7.Click = [this] { Option7_Click(); };
    Option8.Click = [this] { Option8_Click(); };
    MaskEdBox1.GotFocus = [this] { MaskEdBox1.showFocusColor(); };
    MaskEdBox1.LostFocus = [this] { MaskEdBox1.setBackColor(ui::color::SysWindowBackground); };
    // Enter moves on to the print button. Setting key to 0 uses the keystroke up, so the box does
    // not handle it as input as well.
    MaskEdBox1.KeyPress = [this](int& key) {
        if (key != 13) return;
        key = 0;
        DMWin1.setFocus();
    };
    printing::onClick(DMWin1, [this] { DMWin1_Click(); });
    cmdSelectPrinter.Click = [this] { cmdSelectPrinter_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
    setFixedBorder(true);
    setMovable(false);
}

void frmPrintEmployees::Form_Load() {
    shell::applyScreenColor(*this, shell::W2ColorFile, {});
    Option1.setValue(true);
    Option4.setValue(true);
    Option7.setValue(true);
    // Set directly, so the form starts with no department whether or not setting Option7 above has
    // run its click handler.
    MaskEdBox1.setEnabled(false);
    department_.clear();
    // The data sources read their rows when a report runs: the employer's
    // employees in the chosen order, and for the amount report their W-2s.
    const QString database = Paths::programFolder() + QStringLiteral("\\zevudu.mdb");
    Data1.setDatabaseName(database);
    Data2.setDatabaseName(database);
    centreOnScreen();
}

void frmPrintEmployees::Option7_Click() {
    // Acts only when the option is on. Clearing both the box and department_ keeps an earlier
    // department from staying behind in what selectedDepartment returns.
    if (!Option7.Value()) return;
    MaskEdBox1.setText(QString());
    MaskEdBox1.setEnabled(false);
    department_.clear();
}

void frmPrintEmployees::Option8_Click() {
    if (!Option8.Value()) {
        // The typed text is kept here. Option7_Click is what clears it.
        MaskEdBox1.setEnabled(false);
        return;
    }
    // The box has to be enabled first, because a disabled control cannot take the focus.
    MaskEdBox1.setEnabled(true);
    MaskEdBox1.setFocus();
}

bool frmPrintEmployees::DMWin1_Click() {
    namespace mb = ui::mb;
    if (Option8.Value()) {
        // department_ is set here and nowhere else, so a department typed into the box counts only
        // from the print click on. An entry of blanks trims to nothing and is turned down below.
        department_ = vb::Trim(MaskEdBox1.ClipText());
        if (department_.isEmpty()) {
            ui::MsgBox(QStringLiteral("Please specify a Department No. or Name."), mb::OKOnly | mb::Critical, QString());
            MaskEdBox1.setFocus();
            return false;
        }
    }
    if (!Option4.Value() && !Option5.Value()) {
        ui::MsgBox(QStringLiteral("Please select a Report and the order in which to print the report."),
                   mb::OKOnly | mb::Critical, QStringLiteral("Select a Report/Report Order"));
        return false;
    }
    // The position in this array gives the order number, not the name of the button: Option6 is
    // fourth and therefore order 4. The sequence must match the table in reportOrder.
    ui::OptionButton* const options[] = {&Option1, &Option2, &Option3, &Option6};
    int formOrder = 0;
    for (int i = 0; i < 4 && !formOrder; ++i)
        if (options[i]->Value()) {
            formOrder = i + 1;
            // The Print methods dereference this pointer, which is null until a print click has
            // found an order.
            chosenOrder_ = options[i];
        }
    if (!formOrder) {
        ui::MsgBox(QStringLiteral("Please select the order in which to print the report."), mb::OKOnly | mb::Critical,
                   QStringLiteral("Report Order Selection Error"));
        return false;
    }
    return Option4.Value() ? PrintEmployeeListing(formOrder) : PrintDollarsListing(formOrder);
}

namespace {

// The employees of the employer, and of the one department when a department
// is chosen: the rows a report prints, selected by the query. The department
// test is that of the print runs (the department without its trailing
// blanks, compared exactly); an employee without a department is in none.
const QString InDepartment = QStringLiteral(" AND RTrim([DepartmentNo]) = ?");

}  // namespace

// Builds what both reports have in common: the employee query, its order and its parameters. The
// caller still has to add beforeJob and the design.
printing::ListingRun frmPrintEmployees::runFor(int formOrder, ui::OptionButton& order) {
    printing::ListingRun run;
    const ReportOrder& o = reportOrder(formOrder);
    run.orders = {{&order, o.orderLine, o.orderBy}};
    const bool oneDepartment = Option8.Value();
    // The number of question marks must match what employeeParams returns: one for the employer,
    // and a second for the department when one is chosen.
    run.select = QStringLiteral("SELECT * FROM [Employees] WHERE EmployerNo = ?") +
                 (oneDepartment ? InDepartment : QString());
    // The choice of one department is fixed now, so it agrees with the query text above, while the
    // employer number and department_ are read when the parameters are asked for. The closure
    // holds this form, which must still exist then.
    run.params = [this, oneDepartment] { return employeeParams(oneDepartment); };
    return run;
}

std::vector<Value> frmPrintEmployees::employeeParams(bool oneDepartment) const {
    ui::DataControl* employers = shell::rowSourceOf<CurrentEmployer>();
    // Values go in the order of the question marks: employer number first, then the department.
    std::vector<Value> params{
        Value(printing::currentRow(employers, screens::frmEmployersDE).value(QStringLiteral("EmployerNo")).toLong())};
    if (oneDepartment) params.push_back(Value(department_));
    return params;
}

bool frmPrintEmployees::PrintEmployeeListing(int formOrder) {
    auto employer = std::make_shared<ReportEmployer>();
    // Needs chosenOrder_ to be set, which DMWin1_Click does before it calls this method.
    printing::ListingRun run = runFor(formOrder, *chosenOrder_);
    // Assigns into the shared object instead of making a new one, because the design built below
    // already holds this pointer.
    run.beforeJob = [employer] {
        *employer = currentReportEmployer();
        return true;
    };
    run.design = employeeListingDesign(employer, formOrder);
    return printing::printListing(DMWin1, Data1, run);
}

bool frmPrintEmployees::PrintDollarsListing(int formOrder) {
    // A new state for each print, which is what starts the totals at zero.
    auto state = std::make_shared<AmountRun>();
    printing::ListingRun run = runFor(formOrder, *chosenOrder_);
    run.beforeJob = [this, state] {
        // The row is kept as well as the header data made from it, because the check of the W-2s
        // further down needs the full employer row.
        const EmployerRow employer = currentEmployerRow();
        state->employer = reportEmployer(employer);
        // The W-2s of each employee the report lists are read from Data2's
        // file when the report comes to the employee, by a set of the run's
        // own: the W-2s of the employer's employees, which are the
        // employer's W-2s that every other run reads.
        state->w2File = db::Connection::shared(Data2.DatabaseName());
        db::Database w2s(state->w2File);
        // Runs before the first page. The report reaches W-2s only through their employees, so one
        // that is not under an employee of this employer would otherwise be left out of the totals
        // unnoticed.
        requireW2sUnderTheirEmployees(w2s, employer);
        // The reader goes first because it works on the recordset dropped next. With both empty,
        // the first employee opens a new set on the connection chosen above.
        state->readW2.reset();
        state->w2s.reset();
        return true;
    };
    run.design = amountReportDesign(state, formOrder);
    return printing::printListing(DMWin1, Data1, run);
}

void frmPrintEmployees::cmdSelectPrinter_Click() { printing::choosePrinter(cmdClose); }

void frmPrintEmployees::cmdClose_Click() { Unload(); }

void registerListingScreens() {
    // Registering only stores how to make a form. The form is created with new each time the
    // factory is called, and whoever calls it receives the pointer.
    ui::Forms::registerFactory(screens::frmPrintLists, [] { return new frmPrintLists(); });
    ui::Forms::registerFactory(screens::frmPrintEmployees, [] { return new frmPrintEmployees(); });
}

}  // namespace tw::w2
