// The payer listing and the payee verification report.
#include "Print1099Fixture.h"
#include "f1099/print/PayeeReport.h"
#include "f1099/print/PayerListing.h"
#include "platform/ui/Controls.h"
#include "shell/ScreenColor.h"
#include "support/QueryLog.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::f1099;
namespace mb = tw::ui::mb;

namespace {

// A count of -1 takes everything from the given index to the end. A range past the end yields a
// shorter or empty list, so a page with too few items fails the comparison instead of being read
// out of bounds.
QStringList texts(const print::PrintPage& page, int from = 0, int count = -1) {
    QStringList out;
    for (const auto& it : page.items) out << it.text;
    return out.mid(from, count);
}
// The page must hold at least one item, and the result refers into the page, so the job has to
// stay in place while it is used.
const print::PrintItem& last(const print::PrintPage& page) { return page.items.back(); }

// The payee screen's display boxes the report's closing page reads (it plays
// PayeeHeader).
class PayeeScreenStandIn : public ui::Form, public f1099::PayeeHeader {
public:
    PayeeScreenStandIn() : ui::Form(QStringLiteral("frm1099PayeesDE")) {}
    // The boxes are read at each call, so a test sets their text before the run that prints the
    // closing page.
    f1099::ShownPayer shownPayer() const override {
        return {txtPayerNo.Text(), txtPayerName.Text(), txtPayerTaxId.Text()};
    }
    ui::TextBox txtPayerNo{this, QStringLiteral("txtPayerNo")};
    ui::TextBox txtPayerName{this, QStringLiteral("txtPayerName")};
    ui::TextBox txtPayerTaxId{this, QStringLiteral("txtPayerTaxId")};
};

// The tests lean on the fixture's starting rows: payer 1 with payees 101 to 103 and payer 2 with
// payee 201. Each finished run adds an entry to jobs, so a test with several runs looks at
// jobs.back().
class Listings : public test::Print1099Fixture {
protected:
    // The screen comes back with no order chosen. The caller has to set one of the three options
    // before DMWin1_Click, which otherwise shows a message and returns false.
    frmPrintPayers& payerListing() {
        auto& f = ui::Forms::get<frmPrintPayers>();
        f.Show();
        return f;
    }
    // The current payer is set before the screen opens, but it counts at the run: a later
    // currentPayer call changes what the next DMWin1_Click on the same screen prints.
    frmPrintPayees& payeeReport(int payerNo) {
        currentPayer(payerNo);
        auto& f = ui::Forms::get<frmPrintPayees>();
        f.Show();
        return f;
    }
    // Numbers start at 10 to stay clear of the fixture's payers. The index is padded to two digits
    // so that the tax id keeps nine: i = 3 gives payer 13 with 500000003. This holds for counts up
    // to 100.
    void morePayers(int count) {
        for (int i = 0; i < count; ++i)
            payer(10 + i, qPrintable(QStringLiteral("PAYER %1").arg(i)), "1", qPrintable(QStringLiteral("5000000%1").arg(i, 2, 10, QChar('0'))));
    }
    void morePayees(int payerNo, int count) {
        for (int i = 0; i < count; ++i)
            payee(300 + i, payerNo, qPrintable(QStringLiteral("PAYEE %1").arg(i)), "2", "");
    }
    // Month and day carry no leading zero. The text is fixed when the fixture is built, so every
    // page in a test is compared with the same value.
    const QString today = QDate::currentDate().toString(QStringLiteral("M/d/yyyy"));
};

// ---- Payer listing ----

TEST_F(Listings, PayerBlockTexts) {
    // Payer 1 gets a value in each optional column while payer 2 stays bare, so one page shows
    // both forms. The blanks after DIVISION B must be gone in print, and the nine-digit ZIP must
    // come out split.
    database->Execute(
        "UPDATE Payers SET PayerName2 = 'DIVISION B  ', Payer_Str = '1 MAIN ST', Payer_City = 'HARTFORD', "
        "Payer_ST = 'CT', Payer_ZIP = '061031234', PayerPhone = '8605551212', SignersName = 'ANN LEE', "
        "SignersTitle = 'CFO', ContactName = 'BOB RAY', ContactPhone = '8605550000' WHERE PayerNo = 1");
    frmPrintPayers& f = payerListing();
    f.Option3.setValue(true);
    ASSERT_TRUE(f.DMWin1_Click());
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintPage& page = jobs[0].pages.at(0);
    EXPECT_EQ(jobs[0].title, "Print Payers' Listing");
    // The page header takes items 0 to 3, so the first payer's block starts at index 4.
    EXPECT_EQ(texts(page, 0, 4), QStringList({today, "P A Y E R    L I S T I N G", "Pg: 1", "In Order of Entry"}));
    EXPECT_DOUBLE_EQ(page.items[1].left, 2.95);
    EXPECT_DOUBLE_EQ(page.items[3].left, 3.4);
    // A block is always 22 items because a missing value prints as a single space instead of being
    // left out. That is what lets the second block be found at 4 + 22 = 26.
    EXPECT_EQ(texts(page, 4, 22),
              QStringList({"Payer No:", "1", "EIN:", "12-3456789", " ", " ", " ", "ACME SUPPLY", "1099 Tel:",
                           "(860) 555-1212", "DIVISION B", "  Signer:", "ANN LEE", "1 MAIN ST", "   Title:", "CFO",
                           "HARTFORD CT 06103-1234", " Contact:", "BOB RAY", " ", "Contact Tel#:", "(860) 555-0000"}));
    // Payer 2, an SSN, with nothing but its name: blanks where it has nothing.
    EXPECT_EQ(texts(page, 26, 22),
              QStringList({"Payer No:", "2", "SSN:", "987-65-4321", " ", " ", " ", "BETA SOLE", "1099 Tel:", " ", " ",
                           "  Signer:", " ", " ", "   Title:", " ", " ", " Contact:", " ", " ", "Contact Tel#:", " "}));
    // Blocks start 1.6 down the page and are 1.4 apart, so the second stands at 3.0.
    EXPECT_DOUBLE_EQ(page.items[26].top, 1.6 + 1.4);
    EXPECT_EQ(last(page).text, "*** Total Number of Payers = 2");
    EXPECT_DOUBLE_EQ(last(page).left, 0.9);
    // The count stands where a third block would have started, at 4.4.
    EXPECT_DOUBLE_EQ(last(page).top, 1.6 + 2 * 1.4);
}

TEST_F(Listings, PayerListingOrdersAndPages) {
    morePayers(5);  // seven payers
    // The colour is stored before the screen is opened, since the screen is expected to show it
    // once open.
    shell::writeScreenColor(shell::ColorFile1099, 0xC0C0C0);
    frmPrintPayers& f = payerListing();
    EXPECT_EQ(f.Caption(), "Print a Listing of Payers");
    EXPECT_EQ(f.BackColor(), 0xC0C0C0u);
    EXPECT_EQ(f.Frame1.BackColor(), ui::color::DesignColor) << "the frame keeps its own colour";
    EXPECT_FALSE(f.Option1.Value() || f.Option2.Value() || f.Option3.Value());
    EXPECT_EQ(f.focusWidget(), &f.Command1);
    // The expected message has to be scripted before the click that raises it.
    test::ScriptedDialogs d;
    d.message("Please specify the order in which to print the Payer Listing", mb::OK, "Report Order Selection Error");
    EXPECT_FALSE(f.DMWin1_Click());

    // Payer numbers of the blocks, in each order.
    auto numbers = [](const print::PrintJob& job) {
        // The payer number is picked out by its column, the item at left 2.2. Moving that column
        // in the layout would leave these lists empty.
        QStringList out;
        for (const auto& page : job.pages)
            for (const auto& it : page.items)
                if (it.left == 2.2) out << it.text;
        return out;
    };
    f.Option1.setValue(true);
    ASSERT_TRUE(f.DMWin1_Click());
    EXPECT_EQ(numbers(jobs.back()), QStringList({"1", "2", "10", "11", "12", "13", "14"}));
    // Payer 11 becomes an SSN payer to show that the tax id order sorts by id type first and by
    // number within it. By number alone 500000001 would fall between payers 10 and 12; here it
    // follows all EIN payers and precedes payer 2's 987654321.
    database->Execute("UPDATE Payers SET Pyr_IdType = '2' WHERE PayerNo = 11");
    f.Option2.setValue(true);
    ASSERT_TRUE(f.DMWin1_Click());
    EXPECT_EQ(numbers(jobs.back()), QStringList({"1", "10", "12", "13", "14", "11", "2"}));
    f.Option3.setValue(true);
    ASSERT_TRUE(f.DMWin1_Click());
    const print::PrintJob& job = jobs.back();
    EXPECT_EQ(numbers(job), QStringList({"1", "2", "10", "11", "12", "13", "14"}));
    // Seven payers in blocks of six: the seventh on page 2, the count below it.
    ASSERT_EQ(job.pages.size(), 2u);
    // Four header items and six full blocks make 136 items; the count is not among them because it
    // goes on the last page.
    EXPECT_EQ(job.pages[0].items.size(), 4u + 6 * 22);
    EXPECT_EQ(texts(job.pages[1], 0, 4), QStringList({today, "P A Y E R    L I S T I N G", "Pg: 2", "In Order of Entry"}));
    EXPECT_EQ(last(job.pages[1]).text, "*** Total Number of Payers = 7");
    // One block stands on this page, so the count is at 1.6 + 1.4.
    EXPECT_DOUBLE_EQ(last(job.pages[1]).top, 3.0);

    // Six payers: page 2 holds the closing header and the count alone.
    database->Execute("DELETE FROM Payers WHERE PayerNo = 14");
    // Option3 is still set from the run before, so the order need not be chosen again.
    ASSERT_TRUE(f.DMWin1_Click());
    const print::PrintPage& closing = jobs.back().pages.at(1);
    // This header differs from the one above payer blocks: it has no order line, and its page
    // number has no space after the colon.
    EXPECT_EQ(texts(closing), QStringList({today, "P A Y E R    L I S T I N G", "Pg:2", "*** Total Number of Payers = 6"}));
    EXPECT_DOUBLE_EQ(closing.items[1].left, 2.7);
    EXPECT_DOUBLE_EQ(closing.items[2].left, 7.5);
    EXPECT_DOUBLE_EQ(closing.items[2].top, 0.6);
    EXPECT_EQ(closing.items[0].width, 3.5);
    // With no block on the page, the count takes the first block's place.
    EXPECT_DOUBLE_EQ(last(closing).top, 1.6);
}

TEST_F(Listings, PayerTextRules) {
    // A nine-digit ZIP is split after the fifth digit, and a five-digit one prints without a dash.
    // A missing city still leaves its separating space in front of the state, but with all three
    // parts empty the line is empty too.
    const struct {
        const char *city, *state, *zip, *line;
    } cities[] = {{"HARTFORD", "CT", "06103", "HARTFORD CT 06103"},
                  {"HARTFORD", "CT", "061031234", "HARTFORD CT 06103-1234"},
                  {"", "CT", "06103", " CT 06103"},
                  {"", "", "", ""}};
    for (const auto& c : cities) EXPECT_EQ(payerCityLine(c.city, c.state, c.zip), c.line) << c.line;

    test::ScriptedDialogs d;
    // The two spaces after "Payer No" stand around a number that is empty, because the row given
    // below has no record.
    d.message("For Payer No  Error # 13 Type mismatch at DMWin1 Case = 17", mb::OK);
    // No payer has number 0, so the recordset is empty and printError must build its message
    // without a current row.
    db::Recordset none(db::Connection::open(folder.file("db1099.mdb")), "SELECT * FROM Payers WHERE PayerNo = 0");
    payerListingDesign().printError(VbError(13, "Type mismatch", "DMWin1"), 17, printing::ListingRow(none));
}

// ---- Payee verification report ----

TEST_F(Listings, PayeeBlockAndHeaderTexts) {
    // Payee 102 covers the filled-in case: blanks around the street are trimmed, country code 1
    // gives the US city line, and the 14-digit work phone splits into a ten-digit number and
    // extension 0042.
    database->Execute(
        "UPDATE Payees SET PayeeStr = ' 9 ELM ST ', PayeeCity = 'SALEM', PayeeState = 'MA', PayeeZip = '019701234', "
        "Ctry_Code = 1, P_Home_Tel = '6175551234', P_Work_Tel = '61755599990042', PayeeAcctNo = 'AC-1', "
        "DeptNo = 'ADMN' WHERE PayeeNo = 102");
    // The eight-digit tax id is one digit short, so the report prints its warning in place of a
    // formatted number.
    database->Execute("UPDATE Payees SET PayeeTaxId = '12345678', PayeeCity = 'TORONTO', PayeeZip = 'M5V' "
                      "WHERE PayeeNo = 103");
    database->Execute("UPDATE Payers SET PayerName2 = 'WEST' WHERE PayerNo = 1");
    frmPrintPayees& f = payeeReport(1);
    EXPECT_EQ(f.Caption(), "Print Listing of Payees");
    EXPECT_TRUE(f.Option1.Value()) << "alphabetical order at load";
    ASSERT_TRUE(f.DMWin1_Click());
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, "Print Payees' Data Verification Report");
    const print::PrintPage& page = jobs[0].pages.at(0);
    // The header is ten items and each payee block 25, so the payees start at indexes 10, 35 and
    // 60.
    EXPECT_EQ(texts(page, 0, 10),
              QStringList({today, "P A Y E R / P A Y E E", "Pg:1", "D A T A  V E R I F I C A T I O N  R E P O R T",
                           "In Alphabetical Order", "Payer No: 1", "ACME SUPPLY", "EIN: 12-3456789", "WEST",
                           QString(75, '-')}));
    EXPECT_DOUBLE_EQ(page.items[4].left, 3.2);
    EXPECT_EQ(page.items[0].width, 7.5);
    // ALPHA ONE first: every field.
    EXPECT_EQ(texts(page, 10, 25),
              QStringList({"ALPHA ONE", "EIN:", "22-2334444", "9 ELM ST", "SALEM MA 01970 - 1234", " ", "Home Phone:",
                           "(617) 555-1234", " ", " ", " ", "Work Phone: ", " ", "(617) 555-9999 Ext: 0042", " ", " ",
                           "Payer Acct. No (optional): ", " ", "AC-1", "Dept No.", "ADMN", " ", " ", " ", " "}));
    // MID PERSON: an 8-character TIN and a foreign address.
    EXPECT_EQ(texts(page, 35, 5), QStringList({"MID PERSON", "SSN:", "*** WARNING ***", " ", "TORONTO M5V"}));
    EXPECT_DOUBLE_EQ(page.items[35].top, 2.2 + 2.2);
    EXPECT_EQ(last(page).text, "***** Total Number of Payees for this Payer = 3 *****");
    EXPECT_DOUBLE_EQ(last(page).left, 0.6);
    // Blocks are 2.2 apart from a start of 2.2, which puts the count after three payees at 8.8.
    // Four payees fill a page.
    EXPECT_DOUBLE_EQ(last(page).top, 2.2 + 3 * 2.2);
}

TEST_F(Listings, PayeeReportHeaderLabelsAnSsnPayerSsn) {
    frmPrintPayees& f = payeeReport(2);
    ASSERT_TRUE(f.DMWin1_Click());
    const print::PrintPage& page = jobs[0].pages.at(0);
    // A payer without a second name prints a space on that line, which keeps the header at ten
    // items.
    EXPECT_EQ(texts(page, 5, 4), QStringList({"Payer No: 2", "BETA SOLE", "SSN: 987-65-4321", " "}));
    EXPECT_EQ(texts(page, 10, 3), QStringList({"ALPHA ONE", "SSN:", "444-55-6666"}));
}

TEST_F(Listings, PayeeReportOrdersPagesAndClosingHeader) {
    auto& payees = ui::Forms::get<PayeeScreenStandIn>();
    payees.txtPayerNo.setText("1");
    payees.txtPayerName.setText("ACME SUPPLY");
    payees.txtPayerTaxId.setText("12-3456789");
    // Payee 102 is given no department here and is expected ahead of A and B, so the department
    // order differs from the order of entry.
    database->Execute("UPDATE Payees SET DeptNo = 'B' WHERE PayeeNo = 101");
    database->Execute("UPDATE Payees SET DeptNo = 'A' WHERE PayeeNo = 103");
    frmPrintPayees& f = payeeReport(1);
    auto names = [](const print::PrintJob& job) {
        // Payee names share left 0.6 with the closing count, so texts starting with an asterisk
        // are left out.
        QStringList out;
        for (const auto& page : job.pages)
            for (const auto& it : page.items)
                if (it.left == 0.6 && !it.text.startsWith("*")) out << it.text;
        return out;
    };
    const struct {
        ui::OptionButton* option;
        const char* orderLine;
        QStringList names;
    } orders[] = {{&f.Option1, "In Alphabetical Order", {"ALPHA ONE", "MID PERSON", "ZED ZULU"}},
                  {&f.Option2, "In Tax Id Number Order", {"ALPHA ONE", "ZED ZULU", "MID PERSON"}},
                  {&f.Option3, "In Order of Entry", {"ZED ZULU", "ALPHA ONE", "MID PERSON"}},
                  {&f.Option4, "In Department Number Order", {"ALPHA ONE", "MID PERSON", "ZED ZULU"}}};
    for (const auto& o : orders) {
        o.option->setValue(true);
        ASSERT_TRUE(f.DMWin1_Click()) << o.orderLine;
        EXPECT_EQ(jobs.back().pages[0].items[4].text, o.orderLine);
        EXPECT_EQ(names(jobs.back()), o.names) << o.orderLine;
    }
    // Four payees: page 2 holds the closing header from the payee screen and the count.
    payee(104, 1, "NEW ONE", "1", "");
    // Option4 remains set from the last pass of the loop, which is why the closing page names the
    // department order.
    ASSERT_TRUE(f.DMWin1_Click());
    ASSERT_EQ(jobs.back().pages.size(), 2u);
    const print::PrintPage& closing = jobs.back().pages[1];
    // The closing header has nine items, one fewer than the normal header, because it has no line
    // for the payer's second name.
    EXPECT_EQ(texts(closing), QStringList({today, "P A Y E R / P A Y E E", "Pg:2",
                                           "D A T A  V E R I F I C A T I O N  R E P O R T", "In Department Number Order",
                                           "Payer No: 1", "ACME SUPPLY", "EIN: 12-3456789", QString(75, '-'),
                                           "***** Total Number of Payees for this Payer = 4 *****"}));
    EXPECT_DOUBLE_EQ(closing.items[4].top, 0.98);
    EXPECT_DOUBLE_EQ(closing.items[8].top, 1.58);
    EXPECT_DOUBLE_EQ(last(closing).top, 2.2);
    // Five payees: the fifth at the top of page 2 and the count below it.
    payee(105, 1, "NEXT ONE", "1", "");
    ASSERT_TRUE(f.DMWin1_Click());
    ASSERT_EQ(jobs.back().pages.size(), 2u);
    // Ten header items, one block of 25 and the count: 36 in all.
    EXPECT_EQ(jobs.back().pages[1].items.size(), 10u + 25 + 1);
    EXPECT_DOUBLE_EQ(last(jobs.back().pages[1]).top, 4.4);
}

TEST_F(Listings, PayeeWithoutValuesAndPayerWithoutPayees) {
    database->Execute("UPDATE Payees SET PayeeName1 = NULL, PayeeCity = NULL, PayeeState = NULL, Ctry_Code = NULL, "
                      "PayeeZip = NULL, TaxIdType = NULL, PayeeTaxId = NULL, DeptNo = NULL WHERE PayeeNo = 201");
    database->Execute("UPDATE Payers SET PayerName1 = NULL WHERE PayerNo = 2");
    frmPrintPayees& f = payeeReport(2);
    ASSERT_TRUE(f.DMWin1_Click()) << "a column without a value reads as an empty text";
    const print::PrintPage& page = jobs[0].pages.at(0);
    EXPECT_EQ(texts(page, 6, 1), QStringList({" "}));
    // A missing id type is labelled EIN, as only type 2 gives SSN, and a missing tax id fails the
    // nine-character rule and prints the warning.
    EXPECT_EQ(texts(page, 10, 5), QStringList({" ", "EIN:", "*** WARNING ***", " ", " "}));

    test::ScriptedDialogs d;
    payer(3, "EMPTY CO", "1", "555555555");
    // The screen is already open, so this also shows that the run takes up the new current payer.
    currentPayer(3);
    d.message("There is no current record.", mb::OK);
    EXPECT_FALSE(f.DMWin1_Click());
    // The refused run adds no job; the one counted is from the run above.
    EXPECT_EQ(jobs.size(), 1u);
}

TEST_F(Listings, ReportScreensReadOnlyTheRowsARunPrintsWhenItRuns) {
    test::ScriptedDialogs noMessage;
    currentPayer(1);
    // The log starts after the current payer is set and before either screen opens, so it catches
    // reads made by opening them but none made by the setup.
    test::QueryLog log(folder.file("db1099.mdb"));
    auto& payees = ui::Forms::get<frmPrintPayees>();
    payees.Show();
    frmPrintPayers& payers = payerListing();
    EXPECT_TRUE(log.reading("Payees").empty()) << "opening reads nothing";
    EXPECT_TRUE(log.reading("Payers").empty());
    // The run reads the payer's three payees, once; not the other payer's.
    ASSERT_TRUE(payees.DMWin1_Click());
    ASSERT_EQ(log.reading("Payees").size(), 1u);
    EXPECT_EQ(log.rowsFrom("Payees"), 3);
    log.clear();
    payers.Option1.setValue(true);
    ASSERT_TRUE(payers.DMWin1_Click());
    // One query for the whole listing: a separate lookup for each payer would raise this number.
    ASSERT_EQ(log.reading("Payers").size(), 1u);
    EXPECT_EQ(log.rowsFrom("Payers"), 2);
}

TEST_F(Listings, PayeeTextRulesAndErrorMessages) {
    // The US form splits any ZIP that is not five digits, so an empty one still leaves its dash.
    // The foreign form prints the postal code as given, and an empty state adds no second space.
    const struct {
        bool us;
        const char *city, *state, *zip, *line;
    } cities[] = {{true, "SALEM", "MA", "01970", "SALEM MA 01970"},
                  {true, "SALEM", "MA", "019701234", "SALEM MA 01970 - 1234"},
                  {true, "SALEM", "MA", "", "SALEM MA  - "},
                  {false, "PARIS  ", "", "", "PARIS "},
                  {false, "TORONTO", "ON", "M5V 3L9", "TORONTO ON M5V 3L9"}};
    for (const auto& c : cities) EXPECT_EQ(payeeCityLine(c.us, c.city, c.state, c.zip), c.line) << c.line;
    EXPECT_EQ(payeeReportTin("2", "123456789"), "123-45-6789");
    EXPECT_EQ(payeeReportTin("", "123456789"), "12-3456789");
    // Length decides, not only shortness: ten digits draw the warning just as eight do.
    EXPECT_EQ(payeeReportTin("1", "1234567890"), "*** WARNING ***");
    // The flag asks for the extension. With it the Ext label prints even when no digits follow the
    // first ten; without it the extra digits are dropped.
    EXPECT_EQ(payeePhone("6175551234", true), "(617) 555-1234 Ext: ");
    EXPECT_EQ(payeePhone("61755512349999", false), "(617) 555-1234");

    test::ScriptedDialogs d;
    const QString title = "Print Employee Name and Address listing";
    // The first message belongs to error 13 and ends after "for " because the row has no payee to
    // name. Error 94 brings the other three, in this order.
    d.message("Error # 13 Type mismatch at DMWin1 Case = 5 for ", mb::OK, title)
        .message("missing information in the Payee record", mb::OK, title)
        .message("Error # 94", mb::OK, title)
        .message("Please check for a blank payee record and delete it.", mb::OK, title);
    db::Recordset none(db::Connection::open(folder.file("db1099.mdb")), "SELECT * FROM Payees WHERE PayeeNo = 0");
    // A ReportPayer with nothing filled in is enough, since none of the expected messages shows
    // payer data.
    const auto design = payeeReportDesign(std::make_shared<ReportPayer>());
    design.printError(VbError(13, "Type mismatch", "DMWin1"), 5, printing::ListingRow(none));
    design.printError(VbError(94, "Invalid use of Null", "DMWin1"), 1, printing::ListingRow(none));
}

}  // namespace
