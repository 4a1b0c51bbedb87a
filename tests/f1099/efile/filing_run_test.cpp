// The 1099 filing run over a real 1099 database: the records of a federal and
// of a state run in order, their sequence numbers and their totals against
// the payee records, the payer's amount codes from the records written, the
// questions, and that a stopped run leaves no file under its name.
#include "app/ProgramFolder.h"
#include "f1099/efile/FilingRun1099.h"
#include "f1099/efile/StateData.h"
#include "platform/db/Database.h"
#include "platform/print/PrintOutput.h"
#include "platform/print/Printer.h"
#include "support/InstalledPrinter.h"
#include "support/ScriptedDialogs.h"
#include "support/SideFixtures.h"
#include "support/UnwritableFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstring>
#include <gtest/gtest.h>
#include <tuple>
#include <utility>
#include <vector>

using namespace tw;
using namespace tw::f1099;
using namespace tw::f1099::efile;
namespace mb = tw::ui::mb;

namespace {

// Payers, payees and amount rows stored by SQL, 1099-NEC the form type filed,
// and the transmitter data of the payer screen.
class FilingRun1099Test : public test::FilingRunFixture<FilingRequest, FilingResult> {
protected:
    FilingRun1099Test() : FilingRunFixture("db1099.mdb") {}
    // Each test starts from form type E with transmitter data the run's own checks accept, so a
    // test changes just the value it is about. The base SetUp has to come first, since these lines
    // then fill in the request it holds. ChecksBeforeAnythingIsWritten spoils these same values
    // one after another to reach each message.
    void SetUp() override {
        FilingRunFixture::SetUp();
        RunValues& v = request.values;
        v.formCode = "E";
        v.transmitterTin = "987654321";
        v.contactName = "PAT LEE";
        v.contactPhone = "8605551212";
        // The list is positional: the values must stay in the order of the struct's members, with
        // the control code first. A member added in the middle would shift what follows. Tests
        // that need the transmitter to be one of the stored payers set payerNo themselves.
        v.transmitter = {"11A22", "TAX HELP LLC", "", "1 MAIN ST", "HARTFORD", "CT", "06101", true, false};
    }

    // Stores a payer that passes the run's checks: a Connecticut address with a five-digit ZIP
    // code, and the key padded with zeros to nine digits as its tax number, so payer 12 gets
    // 000000012. The padding gives every key of up to nine digits a number of its own. No second
    // name line, telephone number or state id is stored; a test that needs one adds it by an
    // UPDATE.
    void payer(qint64 no, const QString& name, bool usCompany = true, bool transferAgent = false) {
        db->Execute("INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId, Payer_Str, Payer_City, Payer_ST, "
                    "Payer_ZIP, ForCorpInd, XferAgent) VALUES (?, ?, '1', ?, '5 ELM ST', 'NEW HAVEN', 'CT', '06510', ?, ?)",
                    {Value(no), Value(name), Value(QString("%1").arg(no, 9, 10, QChar('0'))), Value(usCompany),
                     Value(transferAgent)});
    }
    // The tax number is again the key padded to nine digits, so payee 501 is filed as 000000501.
    // Ctry_Code 1 goes with a US address; the test of values the screens refuse sets it to 0 to
    // have a foreign postal code filed as it stands. A payee stored here is not filed until
    // amounts() gives it a row of the form type.
    void payee(qint64 no, qint64 payerNo, const QString& name) {
        db->Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId, PayeeStr, PayeeCity, "
                    "PayeeState, PayeeZip, Ctry_Code) VALUES (?, ?, ?, '2', ?, '9 OAK AVE', 'HAMDEN', 'CT', '06518', 1)",
                    {Value(no), Value(payerNo), Value(name), Value(QString("%1").arg(no, 9, 10, QChar('0')))});
    }
    // Adds one amount row; a second call for the same payee adds another row, which is how a payee
    // gets rows of two form types. The letters before the slash in stateId are the state a state
    // run selects by, so "IA/1234" is taken by an Iowa run and left out by others. DSC_1 is '7' in
    // every row, and a test that needs another distribution code overwrites it.
    void amounts(qint64 payerNo, qint64 payeeNo, const char* form, const char* column, const char* amount,
                 const char* stateId = "", const char* stateTax = "0") {
        // A column name cannot be a bound parameter, so it is put into the text of the statement.
        // That is why callers pass a literal column name here, while the values go through the
        // placeholders.
        db->Execute(QStringLiteral("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, %1, St_Idnum, StateTaxWH, DSC_1) "
                                   "VALUES (?, ?, ?, ?, ?, ?, '7')")
                        .arg(QLatin1String(column)),
                    {Value(payerNo), Value(payeeNo), Value(QString::fromLatin1(form)), money(amount),
                     Value(QString::fromLatin1(stateId)), money(stateTax)});
    }
    // A 1099-E payer with a Vermont id and one payee with Vermont tax withheld.
    void vermontPayerWithOnePayee() {
        request.values.formCode = "E";
        payer(5, "GREEN CO");
        // There is no WHERE, so the id goes to every payer stored so far; call this helper before
        // adding others. The id's two state letters are dropped when it is filed: the Vermont test
        // finds WHT12345678 both in the return and in the payee record.
        db->Execute("UPDATE Payers SET StateID = 'VTWHT12345678'");
        payee(51, 5, "ANN");
        amounts(5, 51, "E", "Amt_1", "100", "VT/1", "150");
        request.payers = {5};
    }
    // These are the two questions a federal run opens with, in the order it asks them. Add them to
    // the script before anything else, because the boxes are expected in the order they were
    // queued; a test adds its own boxes after this call.
    void federalAnswers(test::ScriptedDialogs& d) override {
        d.message("Include all Departments", mb::Yes).message("Is this a Federal only filing?", mb::Yes);
    }
    // Queues the two boxes that end a completed federal run. Leave them out for a run that is to
    // stop: the tests check with done() that the whole script was used, and a box still waiting
    // would fail that check.
    void completionAnswers(test::ScriptedDialogs& d) override {
        d.message("File creation completed.", mb::OK, "File creation process completed").message("FIRE", mb::OK);
    }
    // A direct state run ends with the same completion box but then points to the state's website
    // instead of to FIRE. State tests that expect a completed run queue this pair or write it out
    // themselves.
    void completionAnswersState(test::ScriptedDialogs& d) {
        d.message("File creation completed.", mb::OK).message("state website", mb::OK);
    }
    // The clock is fixed at 31 January 2023, 14:05, because a run can put the time into its file
    // name: the Iowa file ends in 202301311405. With the real clock the expected names could not
    // be written down. The document title set here is the stem of the summary pages' titles and of
    // the suggested PDF name.
    FilingResult run() override {
        print::Printer printer;
        printer.setDocumentTitle("Payer's Summary of Information Returns");
        return runFiling(request, databasePath(), printer, [] { return QDateTime(QDate(2023, 1, 31), QTime(14, 5)); });
    }
    // Checks the two things that hold for every record of the file, whatever its type: 748
    // characters without the line end, and the running number in positions 500 to 507, zero-filled
    // to eight digits. With first at 0, the record at index 3 must carry 00000004. A record lost,
    // doubled or of the wrong length shows up here at its index.
    static void expectConsecutive(const QStringList& recs, int first = 0) {
        for (int i = first; i < recs.size(); ++i) {
            EXPECT_EQ(recs[i].size(), 748) << "record " << i;
            EXPECT_EQ(recs[i].mid(499, 8), QString("%1").arg(i - first + 1, 8, 10, QChar('0'))) << "record " << i;
        }
    }
    // Takes the start as record layouts count it, from 1, while mid() counts from 0. Text that is
    // no number comes back as 0, so a blank or shifted field looks like an empty amount; compare
    // with a value other than 0 where that matters. Eighteen digits, the widest field read, fit
    // into 64 bits.
    static qint64 field(const QString& r, int start, int width) { return r.mid(start - 1, width).toLongLong(); }
};

// The payers are filed in the order of the request, not by key. Payer 1234567 comes first with two
// payees and payer 12 follows with one, so totals or amount codes carried over from the first
// payer would show in the second payer's records.
TEST_F(FilingRun1099Test, FederalRunOfTwoPayersWritesConsecutiveRecordsWithTheirOwnTotals) {
    payer(1234567, "SEVEN DIGIT CO", false);
    payer(12, "TWELVE INC");
    payee(501, 1234567, "ANN");
    payee(502, 1234567, "BOB");
    payee(601, 12, "CAL");
    amounts(1234567, 501, "E", "Amt_1", "1000.10");
    amounts(1234567, 502, "E", "Amt_1", "200");
    // Box 4 is set for one payee of the first payer alone. That payer must then list the codes 1
    // and 4 although its other payee has no box 4, and the second payer must list just code 1.
    db->Execute("UPDATE Dollars SET Amt_4 = 20 WHERE PayeeNo = 502");
    amounts(12, 601, "E", "Amt_1", "300");
    amounts(12, 601, "A", "Amt_1", "999");  // another form type: not filed
    request.payers = {1234567, 12};
    request.values.mediaNumber = "123456";  // typed, with electronic filing chosen
    test::ScriptedDialogs d;
    federalAnswers(d);
    completionAnswers(d);
    const FilingResult r = run();
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(folderFiles(), QStringList{"irstax.001"});
    const QStringList recs = records("irstax.001");
    QString kinds;
    // The first character of a record is its type, so the joined letters show the whole structure
    // at once: T for the transmitter, then A, two B and C for the first payer, A, B and C for the
    // second, and F at the end.
    for (const QString& rec : recs) kinds += rec.at(0);
    EXPECT_EQ(kinds, "TABBCABCF");
    expectConsecutive(recs);
    // The transmitter record counts the file's payee records; it carries no media number.
    EXPECT_EQ(recs[0].mid(295, 8), "00000003");
    EXPECT_EQ(recs[0].mid(408, 91), QString(91, ' '));
    // The seven-digit key filed its own payer with its own amount codes; the
    // foreign entity and transfer agent marks are the transmitter's, whatever
    // the payer's own row holds.
    EXPECT_EQ(recs[1].mid(52, 14), "SEVEN DIGIT CO");
    // Positions 28 to 45 hold the amount codes, packed to the left and filled with blanks to 18.
    // Code 4 stands right after code 1, with no gap for the codes between them.
    EXPECT_EQ(recs[1].mid(27, 18), "14" + QString(16, ' '));
    EXPECT_EQ(recs[1].mid(51, 1), " ");
    EXPECT_EQ(recs[1].mid(132, 1), "0");
    EXPECT_EQ(recs[5].mid(27, 18), "1" + QString(17, ' '));
    EXPECT_EQ(recs[5].mid(51, 1), " ");
    EXPECT_EQ(recs[5].mid(132, 1), "0");
    // C totals equal their B records; F counts both payers.
    EXPECT_EQ(field(recs[4], 2, 8), 2);
    // Amounts are in whole cents. A payee record has 12 positions for an amount starting at 55, a
    // C record 18 positions starting at 16. Here 1000.10 and 200 are 100010 and 20000 cents,
    // together 120010.
    EXPECT_EQ(field(recs[4], 16, 18), field(recs[2], 55, 12) + field(recs[3], 55, 12));
    EXPECT_EQ(field(recs[4], 16, 18), 120010);
    // The C record's amount fields follow one another, 18 positions each, so the field for code 4
    // starts at 16 + 3 x 18 = 70. The 20 dollars of payee 502 stand there as 2000 cents.
    EXPECT_EQ(field(recs[4], 70, 18), 2000);
    // Payee 601 also has a row of 999 under form type A. A total of exactly 300.00 shows that the
    // row of the other form type was not added in.
    EXPECT_EQ(field(recs[7], 16, 18), 30000);
    EXPECT_EQ(recs[8].left(30), "F00000002" + QString(21, '0'));
    // The payee count at 50 to 57 must agree with the one in the transmitter record, which stands
    // at the head of the file although the count is complete only once all payers have been worked
    // through.
    EXPECT_EQ(field(recs[8], 50, 8), 3);
    ASSERT_EQ(pages.size(), 3u) << "a page per payer and the grand total";
    // Each page names itself, so that no PDF of the run replaces another.
    EXPECT_EQ(pages[0].title, "Payer's Summary of Information Returns - SEVEN DIGIT CO (No. 1234567)");
    EXPECT_EQ(pages[1].title, "Payer's Summary of Information Returns - TWELVE INC (No. 12)");
    EXPECT_EQ(pages[2].title, "Payer's Summary of Information Returns - Grand Total");
    // The completion message comes after the file is complete.
    EXPECT_TRUE(d.shown.last().contains("FIRE"));
}

// When the output is a PDF file, a run asks for one file and writes every
// payer's summary page and the grand total there, in the run's order; a run
// that stops writes none.
TEST_F(FilingRun1099Test, ToAPdfFileARunAsksForOneFileAndWritesEveryPageThere) {
    for (const qint64 no : {1, 2, 3}) {
        payer(no, QStringLiteral("PAYER %1").arg(no));
        payee(100 + no, no, "ANN");
        amounts(no, 100 + no, "E", "Amt_1", "100");
    }
    // The order 3, 1, 2 is neither rising nor falling, so the summary pages can be seen to follow
    // the request and not the payer keys.
    request.payers = {3, 1, 2};
    // With a capture sink set, print jobs go to the test's list of pages. It has to be taken away
    // for the pages to reach the chosen output, here the PDF file.
    print::PrintOutput::setCaptureSink({});
    print::PrintOutput::select(print::PrintOutput::pdfFileChoice());
    {
        // The save question itself, once, after the run's own questions; a
        // second one would be a box the script does not expect.
        test::ScriptedDialogs d;
        federalAnswers(d);
        d.saveFile(cwd.file("summary.pdf"));
        d.message("The printed output was saved in the PDF file", mb::OK, "Printed to a PDF File");
        completionAnswers(d);
        ASSERT_TRUE(run().completed);
        // The name offered in the save question is the document title from run() with .pdf added.
        // It carries no payer's name, unlike the titles of separate print jobs, because this one
        // file holds the pages of all payers.
        EXPECT_EQ(QFileInfo(d.lastSuggestedFile).fileName(), "Payer's Summary of Information Returns.pdf");
    }
    const QByteArray pdf = cwd.read("summary.pdf");
    // A page object in a PDF is marked /Type /Page and the page tree /Type /Pages. The [^s] leaves
    // out the tree, so the count is that of real pages: three payers and the grand total make 4.
    EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page[^s]")), 4)
        << "three payers' pages and the grand total";

    // The same run through the capture: one document, the pages in the
    // run's order.
    print::PrintOutput::setCaptureSink([this](const print::PrintJob& j) { pages.push_back(j); });
    {
        test::ScriptedDialogs d;
        federalAnswers(d);
        d.message("irstax.001 already exists. Overwrite the existing file?", mb::OK);
        completionAnswers(d);
        ASSERT_TRUE(run().completed);
    }
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].pages.size(), 4u);
    const char* expected[] = {"PAYER 3", "PAYER 1", "PAYER 2", "GRAND TOTAL"};
    for (size_t i = 0; i < 4; ++i) {
        QString texts;
        for (const auto& item : pages[0].pages[i].items) texts += item.text + '|';
        EXPECT_TRUE(texts.contains(QLatin1String(expected[i]))) << "page " << i;
    }

    // A run that stops after the first payer's page writes no summary.
    pages.clear();
    // Payer 2 is the last in the order 3, 1, 2, so the run has already been through two payers
    // when it finds no record. Their pages must be thrown away, which the empty list at the end
    // shows.
    db->Execute("DELETE FROM Dollars WHERE PayerNo = 2");
    {
        test::ScriptedDialogs d;
        federalAnswers(d);
        d.message("irstax.001 already exists. Overwrite the existing file?", mb::OK);
        d.message("No original records found for PAYER 2", mb::OK);
        EXPECT_FALSE(run().completed);
    }
    EXPECT_TRUE(pages.empty());
}

// To a PDF file, a run that a check stops at a later payer asks for no file
// name and writes no summary: the pages printed so far are kept until the run
// is complete.
TEST_F(FilingRun1099Test, ToAPdfFileARunThatStopsAtALaterPayerAsksForNoFile) {
    for (const qint64 no : {1, 2, 3}) {
        payer(no, QStringLiteral("PAYER %1").arg(no));
        payee(100 + no, no, "ANN");
    }
    request.payers = {1, 2, 3};
    print::PrintOutput::setCaptureSink({});
    print::PrintOutput::select(print::PrintOutput::pdfFileChoice());
    // Stopping at payer 2 and at payer 3 covers one and two payers already worked through. The
    // amount rows are built anew in each round, with the stopping payer's row left out.
    for (const qint64 stopsAt : {2, 3}) {
        SCOPED_TRACE(QStringLiteral("stops at PAYER %1").arg(stopsAt).toStdString());
        db->Execute("DELETE FROM Dollars");
        for (const qint64 no : {1, 2, 3})
            if (no != stopsAt) amounts(no, 100 + no, "E", "Amt_1", "100");
        // The output folder is emptied so that no question about an existing file comes up; the
        // script below does not expect one. It also makes the later check for an empty folder
        // speak of this round alone.
        for (const QString& f : folderFiles()) QFile::remove(cwd.file("EFILE/" + f));
        test::ScriptedDialogs d;  // a save question would be a box not expected
        federalAnswers(d);
        d.message(QStringLiteral("No original records found for PAYER %1").arg(stopsAt), mb::OK);
        EXPECT_FALSE(run().completed);
        EXPECT_TRUE(d.done());
        EXPECT_TRUE(d.lastSuggestedFile.isEmpty()) << "no file name was asked";
        EXPECT_TRUE(folderFiles().isEmpty());
        EXPECT_TRUE(QDir(cwd.path()).entryList({"*.pdf"}, QDir::Files).isEmpty());
    }
}

// A bookkeeper files several clients under one transmitter, whose own payer
// row is the payer screen's current row: each payer's record says what is
// true of that payer. A payer with a foreign address is a foreign entity,
// its city, province and postal code filed as they stand; the transmitter's
// own row is one also when "Check if Transmitter is a US Company:" is
// unticked there; a transfer agent is marked by its own row, whatever the
// transmitter's own transfer agent box says; the ZIP code of every payer with
// a US address is a US one. The transmitter record alone takes the
// transmitter's box.
TEST_F(FilingRun1099Test, EachPayerOfABookkeepersRunIsFiledAsItIs) {
    // The helper payer() always gives the same Connecticut address and no second name line, so
    // this test has a statement of its own in which those columns vary.
    const char* insert = "INSERT INTO Payers (PayerNo, PayerName1, PayerName2, Pyr_IdType, Pyr_TaxId, Payer_Str, Payer_City, "
                         "Payer_ST, Payer_ZIP, ForCorpInd, XferAgent) VALUES (?, ?, ?, '1', ?, '5 ELM ST', ?, ?, ?, ?, ?)";
    // Each row holds what is stored and what must be filed. The first payer is the transmitter's
    // own row, so its foreign mark alone changes with the transmitter's box. Payers 2 and 4 have
    // their own US box unticked and are still not foreign, because their address is a US one.
    // Payer 3 has a blank state and is foreign in both cases.
    const struct {
        qint64 no;
        const char* name1;
        const char* name2;
        const char* city;
        const char* state;
        const char* zip;
        bool usBox, agentBox;  // the row's own two boxes, as it was made
        const char* foreignTicked;    // A 52 with the transmitter's box ticked
        const char* foreignUnticked;  // and unticked
        const char* agent;            // A 133
        const char* cityStateZip;     // A 174-224
    } payers[] = {
        {1, "TAX HELP LLC", "", "HARTFORD", "CT", "06101", true, false, " ", "1", "0", "HARTFORD"},
        {2, "PEACH STATE CO", "", "ATLANTA", "GA", "303031234", false, false, " ", " ", "0", "ATLANTA"},
        {3, "MAPLE NORTH HOLDINGS LTD", "", "TORONTO ON M5V 2T6 CANADA", "", "M5V2T6", false, false, "1", "1", "0",
         "TORONTO ON M5V 2T6 CANADA"},
        {4, "SAVANNAH TRUST CO", "C/O FIRST TRANSFER AGENT CO", "SAVANNAH", "GA", "31401", false, true, " ", " ", "1",
         "SAVANNAH"},
    };
    // These are positions 214 to 224 of the A record: two for the state and nine for the ZIP code,
    // filled with blanks. The foreign payer leaves the state's two positions blank and its postal
    // code starts in the ninth-wide field all the same, giving "  M5V2T6   ".
    const QString zips[] = {"CT06101    ", "GA303031234", "  M5V2T6   ", "GA31401    "};
    for (const auto& p : payers) {
        db->Execute(insert, {Value(p.no), Value(p.name1), Value(p.name2), Value(QString("%1").arg(p.no, 9, 10, QChar('0'))),
                             Value(p.city), Value(p.state), Value(p.zip), Value(p.usBox), Value(p.agentBox)});
        payee(p.no * 10, p.no, "ANN");
        amounts(p.no, p.no * 10, "E", "Amt_1", "10");
        request.payers.push_back(p.no);
    }
    // Ties the transmitter to payer 1. This is how the run can tell the row the transmitter's
    // boxes speak for from the clients' rows, on which they must have no effect.
    request.values.transmitter.payerNo = 1;
    for (const auto& [ticked, agentTicked] :
         std::initializer_list<std::pair<bool, bool>>{{true, false}, {false, false}, {true, true}, {false, true}}) {
        SCOPED_TRACE(std::string(ticked ? "the transmitter's US company box ticked" : "its US company box unticked") +
                     (agentTicked ? ", its transfer agent box ticked" : ", its transfer agent box unticked"));
        // Four runs write to the same name. Removing the file keeps the question about overwriting
        // out of each run and makes sure that the records read below come from this round.
        QFile::remove(cwd.file("EFILE/irstax.001"));
        request.values.transmitter.usCompany = ticked;
        request.values.transmitter.transferAgent = agentTicked;
        ASSERT_TRUE(federalRunCompletes());
        const QStringList recs = records("irstax.001");
        EXPECT_EQ(recs[0].mid(28, 1), ticked ? " " : "1") << "T 29";
        QStringList payerRecords;
        for (const QString& rec : recs)
            if (rec.at(0) == 'A') payerRecords << rec;
        ASSERT_EQ(payerRecords.size(), 4);
        for (int i = 0; i < 4; ++i) {
            const auto& p = payers[i];
            const QString& a = payerRecords[i];
            SCOPED_TRACE(p.name1);
            // The expected value depends on the US company box alone. The transfer agent box also
            // changes between rounds but picks no column of the table, so a payer record that
            // followed it would fail at position 133.
            EXPECT_EQ(a.mid(51, 1), ticked ? p.foreignTicked : p.foreignUnticked) << "A 52";
            EXPECT_EQ(a.mid(92, 40), QString::fromLatin1(p.name2).leftJustified(40)) << "A 93-132";
            EXPECT_EQ(a.mid(132, 1), p.agent) << "A 133";
            EXPECT_EQ(a.mid(173, 51), QString::fromLatin1(p.cityStateZip).leftJustified(40) + zips[i]) << "A 174-224";
        }
    }
}

// What is wrong with one payer stops the run, naming that payer and what
// to change: a US address's ZIP code that is no US ZIP code, whatever any box
// says, a state that is no Postal Service abbreviation, and a transfer
// agent's mark without the agent's name.
TEST_F(FilingRun1099Test, APayerWithAWrongZipCodeOrAnUnnamedTransferAgentStopsTheRunNamingIt) {
    payer(1, "ONE CO");
    payer(2, "TWO CO");
    payee(11, 1, "ANN");
    payee(21, 2, "BOB");
    amounts(1, 11, "E", "Amt_1", "10");
    amounts(2, 21, "E", "Amt_1", "20");
    request.payers = {1, 2};
    request.values.transmitter.payerNo = 1;
    // One value has only digits but seven of them, the other has the right length but letters. A
    // check of the length alone or of the characters alone would let one of them pass.
    for (const char* zip : {"0651012", "ABCDE"}) {
        for (const bool ticked : {true, false}) {
            SCOPED_TRACE(std::string(zip) + (ticked ? ", the transmitter's box ticked" : ", unticked"));
            // Payer 2 gets the wrong ZIP code and payer 1 stays correct, so the run reaches the
            // fault after it has dealt with a whole payer. The empty folder below then shows that
            // nothing begun is left behind.
            db->Execute("UPDATE Payers SET Payer_ZIP = ? WHERE PayerNo = 2", {Value(zip)});
            request.values.transmitter.usCompany = ticked;
            test::ScriptedDialogs d;
            federalAnswers(d);
            d.message(QString("Payer TWO CO (No. 2): A record, Payer ZIP Code: \"%1\" is no ZIP code; a US ZIP code is 5 "
                              "or 9 digits.")
                          .arg(zip),
                      mb::OK, "Value does not fit the electronic file");
            EXPECT_FALSE(run().completed);
            EXPECT_TRUE(d.done()) << d.shown.join('\n').toStdString();
            EXPECT_TRUE(folderFiles().isEmpty());
        }
    }
    // A state that is no Postal Service abbreviation is neither a US address
    // nor one abroad, whose state is blank.
    db->Execute("UPDATE Payers SET Payer_ZIP = '06510' WHERE PayerNo = 2");
    // "ZZ" stands for no place at all, while "ON" is a Canadian province. The second is the likely
    // slip with a foreign address, where the province belongs in the city line and the state stays
    // blank, as the message goes on to explain.
    for (const char* state : {"ZZ", "ON"}) {
        SCOPED_TRACE(state);
        db->Execute("UPDATE Payers SET Payer_ST = ? WHERE PayerNo = 2", {Value(state)});
        test::ScriptedDialogs d;
        federalAnswers(d);
        d.message(QString("Payer TWO CO (No. 2) has \"%1\" as its state, which is no US Postal Service abbreviation.")
                      .arg(state),
                  mb::OK, "Payer state to correct");
        EXPECT_FALSE(run().completed);
        EXPECT_TRUE(d.done()) << d.shown.join('\n').toStdString();
        for (const char* says : {"the two-letter state abbreviation", "leave the state blank",
                                 "city, province or state, postal code and country", "No file was created."})
            EXPECT_TRUE(d.lastMessage.prompt.contains(says)) << says;
        EXPECT_TRUE(folderFiles().isEmpty());
    }
    // The state is put back to CT in the same statement. Without that the run would still stop at
    // the state and never come to the unnamed transfer agent.
    db->Execute("UPDATE Payers SET Payer_ST = 'CT', XferAgent = 1 WHERE PayerNo = 2");
    test::ScriptedDialogs d;
    federalAnswers(d);
    d.message("Payer TWO CO (No. 2) has \"Check if Transfer Agent:\" ticked, but its second name line is blank.", mb::OK,
              "Transfer agent to name");
    EXPECT_FALSE(run().completed);
    EXPECT_TRUE(d.done()) << d.shown.join('\n').toStdString();
    EXPECT_TRUE(d.lastMessage.prompt.contains("enter the transfer agent's name there on the payer screen, or untick the box"));
    EXPECT_TRUE(folderFiles().isEmpty());
}

// Amounts stored with a fraction of a cent (a restore, an import or another
// program may write them): each payee record carries its amount in whole
// cents, and the end of payer and state totals records add exactly what
// the payee records carry.
TEST_F(FilingRun1099Test, TheControlTotalsAreTheSumsOfTheAmountsThePayeeRecordsCarry) {
    request.values.formCode = "A";
    payer(5, "WEST CO");
    payee(51, 5, "ANN");
    payee(52, 5, "BOB");
    // The half cents are chosen so that the order of rounding and adding shows. 111.725 and
    // 115.175 are filed as 11173 and 11518 cents, together 22691, whereas their exact sum 226.90
    // would give 22690. The state tax does the same: 1.005 and 2.005 become 101 and 201, together
    // 302, while 3.01 would give 301.
    amounts(5, 51, "A", "Amt_1", "111.725", "HI/1", "1.005");
    amounts(5, 52, "A", "Amt_1", "115.175", "HI/1", "2.005");
    request.payers = {5};
    test::ScriptedDialogs d;
    d.message("Include all Departments", mb::Yes)
        .message("Is this a Federal only filing?", mb::No)
        .input("STate abbreviation", "HI")
        .message("HI does not accept direct filing", mb::Yes);
    completionAnswers(d);
    ASSERT_TRUE(run().completed) << d.shown.join('\n').toStdString();
    const QStringList recs = records(folderFiles().front());
    QString kinds;
    for (const QString& rec : recs) kinds += rec.at(0);
    ASSERT_EQ(kinds, "TABBCKF");
    EXPECT_EQ(field(recs[2], 55, 12), 11173);
    EXPECT_EQ(field(recs[3], 55, 12), 11518);
    EXPECT_EQ(field(recs[4], 16, 18), 22691) << "C: the sum of the amounts filed";
    EXPECT_EQ(field(recs[5], 16, 18), 22691) << "K";
    // State tax stands at 723 to 734 of a payee record. The two fields are added here first, so
    // that the K record's total below is compared with what was filed and not with the stored
    // values.
    EXPECT_EQ(field(recs[2], 723, 12) + field(recs[3], 723, 12), 302);
    EXPECT_EQ(field(recs[5], 707, 18), 302) << "K: the state tax the payee records carry";
}

TEST_F(FilingRun1099Test, APayerOfFortyThousandPayeesFilesThemAllWithTheirTotals) {
    payer(7, "BIG CO");
    // The rows are made inside SQLite in one transaction, since 80,000 separate inserts from the
    // test would take far longer. Box 1 varies with the row number, 101.25 for the first payee and
    // back to 100.25 for the seventh, so a payee skipped and another filed twice would be likely
    // to change the total. Box 4 is one dollar for everyone.
    db->connection().exec(QStringLiteral(
        "BEGIN;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
        "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId, PayeeStr, PayeeCity, PayeeState, "
        "PayeeZip, Ctry_Code) SELECT 100000 + i, 7, printf('PAYEE %05d', i), '2', printf('%09d', 100000000 + i), "
        "'9 OAK AVE', 'HAMDEN', 'CT', '06518', 1 FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
        "INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_4) SELECT 7, 100000 + i, 'E', 100.25 + i % 7, 1 FROM n;"
        "COMMIT;"));
    request.payers = {7};
    ASSERT_TRUE(federalRunCompletes());
    const QStringList recs = records("irstax.001");
    ASSERT_EQ(recs.size(), 40004) << "T, A, a B record per payee, C and F";
    expectConsecutive(recs);
    EXPECT_EQ(recs[2].mid(11, 9), "100000001") << "payees in key order";
    // Indexes 0 and 1 are the T and A records, so payee number i stands at index i + 1 and the
    // last one at 40001. Its tax number is 100000000 + 40000.
    EXPECT_EQ(recs[40001].mid(11, 9), "100040000");
    qint64 box1 = 0;
    // The expected total is added up in whole cents, apart from the database: 10025 plus 100 for
    // each unit of i % 7. Integers keep the comparison exact over 40,000 amounts.
    for (int i = 1; i <= 40000; ++i) box1 += 10025 + (i % 7) * 100;
    const QString& c = recs[40002];
    EXPECT_EQ(c.at(0), 'C');
    EXPECT_EQ(field(c, 2, 8), 40000);
    EXPECT_EQ(field(c, 16, 18), box1);
    EXPECT_EQ(field(c, 70, 18), 40000 * 100) << "box 4 of every payee";
    EXPECT_EQ(field(recs[40003], 50, 8), 40000);
}

// The output folder stops taking files while the run writes (here while it
// asks a payer's question): the file refused at its name is told in plain
// words with the earlier file kept, as a message of its own and not as an
// unexpected error.
TEST_F(FilingRun1099Test, AFileTheDiskRefusesAtItsNameIsToldInPlainWords) {
    request.values.formCode = "A";
    payer(5, "IOWA CO");
    payee(51, 5, "ANN");
    amounts(5, 51, "A", "Amt_1", "100", "IA/1234-5678-9012", "5");
    request.payers = {5};
    // The name is made of the transmitter's number as answered in the script and the fixed time of
    // run(). The test has to know it beforehand, because it puts an earlier file there before the
    // run starts.
    const QString name = "IAIR-12345678-202301311405.txt";
    QDir().mkpath(cwd.file("EFILE"));
    // This file serves twice: it brings up the question about overwriting, which the run asks
    // before it writes, and its text shows at the end whether the refused save left it alone.
    cwd.write("EFILE/" + name, "EARLIER");
    // The folder stops taking files once the payer's question is answered.
    struct LockingDialogs : test::ScriptedDialogs {
        QString folder;
        std::unique_ptr<test::UnwritableFolder> locked;
        // The folder is locked from within the payer's confirmation box, whose text begins with
        // the payer's name. At that moment the run has passed its checks and the overwrite
        // question. Locking before the call would stop the run at an earlier step, with another
        // message. The script then answers the box as usual.
        int messageBox(const ui::MessageBoxRequest& r) override {
            if (r.prompt.startsWith("IOWA CO")) locked = std::make_unique<test::UnwritableFolder>(folder);
            return ScriptedDialogs::messageBox(r);
        }
    } d;
    d.folder = cwd.file("EFILE");
    const QString shown = QDir::toNativeSeparators(cwd.file("EFILE/" + name));
    d.message("Include all Departments", mb::Yes)
        .message("Is this a Federal only filing?", mb::No)
        .input("STate abbreviation", "ia")
        .input("Business eFile Number for TAX HELP", "12345678")
        .message("Transmitter`s IA BEN = 12345678", mb::Yes)
        .message("already exists. Overwrite the existing file?", mb::OK)
        .input("for the employer IOWA CO", "87654321")
        .message("`s IA BEN = 87654321", mb::Yes)
        .message("The file " + shown + " could not be saved: the disk or device refused to write it", mb::OK,
                 "Electronic Output File Creation Aborted!");
    // The result is stored first because only after the run is it known whether the folder could
    // be locked. Where the lock does not take, the save is not refused, and the test is skipped
    // instead of failing.
    const bool completed = run().completed;
    if (!d.locked || !d.locked->active()) GTEST_SKIP() << "no way to make a folder unwritable here";
    EXPECT_FALSE(completed);
    EXPECT_TRUE(d.done()) << d.shown.join('\n').toStdString();
    EXPECT_TRUE(d.lastMessage.prompt.endsWith("The earlier file " + shown + " was kept as it was."))
        << d.lastMessage.prompt.toStdString();
    // Lets go of the folder before the file is read back and the test's folders are cleared away.
    d.locked.reset();
    EXPECT_EQ(cwd.read("EFILE/" + name), "EARLIER");
}

TEST_F(FilingRun1099Test, StateRunTakesOnlyTheStatesRecordsAndAsksItsQuestions) {
    request.values.formCode = "A";
    payer(5, "IOWA CO");
    payee(51, 5, "ANN");
    payee(52, 5, "BOB");
    amounts(5, 51, "A", "Amt_1", "100", "IA/1234-5678-9012", "5");
    // Bob's row has another state and another box. If the Iowa run took it, there would be a
    // second B record and a code 3 in the payer's record; both are checked below.
    amounts(5, 52, "A", "Amt_3", "700", "CT/123", "9");  // another state's record
    request.payers = {5};
    test::ScriptedDialogs d;
    // The transmitter's number is asked until it has eight digits, so the seven-digit answer
    // brings the same question again. Each number is then confirmed in a box of its own. The
    // payer's name in that box is padded to 40 characters, which is why 33 blanks follow the seven
    // letters of IOWA CO.
    d.message("Include all Departments", mb::Yes)
        .message("Is this a Federal only filing?", mb::No)
        .input("STate abbreviation", "ia")
        .input("Business eFile Number for TAX HELP", "1234567")  // too short: asked again
        .input("Business eFile Number for TAX HELP", "12345678")
        .message("Transmitter`s IA BEN = 12345678", mb::Yes)
        .input("for the employer IOWA CO", "87654321")
        .message("IOWA CO" + QString(33, ' ') + "`s IA BEN = 87654321", mb::Yes)
        .message("File creation completed.", mb::OK)
        .message("state website", mb::OK);
    ASSERT_TRUE(run().completed);
    const QString name = "IAIR-12345678-202301311405.txt";
    EXPECT_EQ(folderFiles(), QStringList{name});
    const QStringList recs = records(name);
    QString kinds;
    for (const QString& rec : recs) kinds += rec.at(0);
    EXPECT_EQ(kinds, "TABCKF");
    expectConsecutive(recs);
    EXPECT_EQ(recs[1].mid(27, 18), "1" + QString(17, ' ')) << "no code of the other state's record";
    // The stored id IA/1234-5678-9012 loses its state letters, the slash and the hyphens, which
    // leaves twelve digits. Twelve zeros fill the rest of the 24 positions.
    EXPECT_EQ(recs[2].mid(662, 24), "123456789012000000000000") << "the Iowa entries";
    EXPECT_EQ(field(recs[2], 723, 12), 500);
    EXPECT_EQ(recs[2].mid(746, 2), "19");
    // The K record has the same count and amount totals as the C record, so everything after the
    // type letter must match for 338 positions. With one payer in the run there is nothing else to
    // add in.
    EXPECT_EQ(recs[4].mid(1, 338), recs[3].mid(1, 338)) << "K repeats the C record";
    EXPECT_EQ(recs[4].mid(681, 8), "87654321");
    EXPECT_EQ(field(recs[4], 707, 18), 500);
}

TEST_F(FilingRun1099Test, StoppedRunsLeaveNoFileUnderItsNameAndEarlierFilesAsTheyWere) {
    payer(1, "ONE CO");
    // One character more than the field takes. The run must stop and name the payee, not cut the
    // name, and it can find this only when it builds the payee's record, after the output has been
    // started.
    payee(11, 1, QString(41, 'N'));  // a name longer than its 40 positions
    amounts(1, 11, "E", "Amt_1", "10");
    request.payers = {1};
    cwd.write("EFILE/irstax.001", "EARLIER");
    {
        test::ScriptedDialogs d;
        federalAnswers(d);
        d.message("already exists. Overwrite the existing file?", mb::OK)
            .message("Payer ONE CO (No. 1), payee " + QString(41, 'N') + " (No. 11): B record, First Payee Name Line", mb::OK);
        EXPECT_FALSE(run().completed);
    }
    // Checks the list of files and not just the old one's text: a half-written file left under
    // some other name would appear here as a second entry.
    EXPECT_EQ(folderFiles(), QStringList{"irstax.001"});
    EXPECT_EQ(cwd.read("EFILE/irstax.001"), "EARLIER");
    {
        test::ScriptedDialogs d;
        federalAnswers(d);
        // Cancel at the overwrite question ends the run before any record is built, so the name
        // that is too long is not reported this time.
        d.message("already exists.", mb::Cancel).message("Aborting as requested.", mb::OK);
        EXPECT_FALSE(run().completed);
    }
    EXPECT_EQ(cwd.read("EFILE/irstax.001"), "EARLIER");

    // A negative amount where the form allows none names payee and box.
    db->Execute("UPDATE Payees SET PayeeName1 = 'NAN'");
    // The payee's name was shortened just before, so the negative amount is the one fault left to
    // be found.
    db->Execute("UPDATE Dollars SET Amt_1 = -10");
    {
        test::ScriptedDialogs d;
        federalAnswers(d);
        d.message("already exists.", mb::OK).message("payee NAN (No. 11): B record, Payment Amount 1 (box 1)", mb::OK);
        EXPECT_FALSE(run().completed);
    }
    EXPECT_EQ(cwd.read("EFILE/irstax.001"), "EARLIER");
}

TEST_F(FilingRun1099Test, AnAmountWithoutAValueStopsTheRunOnlyWhereTheFormReadsIt) {
    payer(1, "ONE CO");
    payee(11, 1, "ANN");
    amounts(1, 11, "E", "Amt_1", "10");
    request.payers = {1};
    // Form type E uses boxes 1 and 4, so a missing value there stops the run. Amt_5 is not read
    // for this form, and a null in it must not keep a correct filing from being made.
    const struct {
        const char* column;
        bool stops;
    } cases[] = {{"Amt_1", true}, {"Amt_4", true}, {"Amt_5", false}};
    for (const auto& c : cases) {
        // Puts all three columns back to numbers before one of them is set to null, so each round
        // has a single missing value and a stop can come from no other column.
        db->Execute("UPDATE Dollars SET Amt_1 = 10, Amt_4 = 0, Amt_5 = 0");
        db->Execute(QStringLiteral("UPDATE Dollars SET %1 = NULL").arg(QLatin1String(c.column)));
        for (const QString& f : folderFiles()) QFile::remove(cwd.file("EFILE/" + f));
        test::ScriptedDialogs d;
        federalAnswers(d);
        if (c.stops) {
            d.message("There is a problem with Payee ANN", mb::OK, "Invalid use of Null");
            EXPECT_FALSE(run().completed) << c.column;
            EXPECT_TRUE(folderFiles().isEmpty()) << c.column;
        } else {
            completionAnswers(d);
            EXPECT_TRUE(run().completed) << c.column;
            EXPECT_EQ(folderFiles(), QStringList{"irstax.001"}) << c.column;
        }
        EXPECT_TRUE(d.done()) << c.column;
    }
}

TEST_F(FilingRun1099Test, ChecksBeforeAnythingIsWritten) {
    // The change is a plain function pointer, which works because the lambdas capture nothing.
    // Each case spoils one value and names the title of the box and the field that must get the
    // focus, so the user is taken to what has to be corrected.
    struct Case {
        void (*change)(FilingRequest&);
        const char* title;
        RunFocus focus;
    };
    const Case cases[] = {
        {[](FilingRequest& r) { r.values.transmitter.tcc = " 11A2 "; }, "Transmitter Control Code requires editing",
         RunFocus::PayerEdit},
        {[](FilingRequest& r) { r.values.transmitterTin = "12345678"; }, "Transmitter Tax Id not 9 digits",
         RunFocus::TransmitterTin},
        {[](FilingRequest& r) { r.values.formCode.clear(); }, "Select the Type of 1099 to be filed", RunFocus::None},
        {[](FilingRequest& r) { r.magneticDisk = true; }, "Missing Transmitter's Magnetic Media Number",
         RunFocus::MediaNumber},
        {[](FilingRequest& r) { r.values.contactPhone = "  "; }, "Missing Telephone Number of Contact Person",
         RunFocus::ContactPhone},
    };
    // The test has stored no payer yet. That the run stops with the expected title shows that
    // these checks need nothing from the payers' rows.
    for (const Case& c : cases) expectStoppedAtCheck(c.change, c.title, c.focus);
    // A department filter over two payers, and a payer whose records cancel
    // to nothing: the run stops and writes no file.
    payer(1, "ONE CO");
    payer(2, "TWO CO");
    payee(11, 1, "ANN");
    // An amount of zero with no other mark gives the run nothing to file for this payer. A zero
    // amount alone does not decide it, though: with the direct sales mark such a payee is filed,
    // as APayeeWithDirectSalesAloneIsFiled shows.
    amounts(1, 11, "E", "Amt_1", "0");
    request.payers = {1, 2};
    {
        test::ScriptedDialogs d;
        // A department number belongs to one payer, so the filter is refused when two are
        // selected. The refusal comes after the opening questions, since the filter is known only
        // from their answers.
        d.message("Include all Departments", mb::No)
            .input("Department No.", "admn")
            .message("Is this a Federal only filing?", mb::Yes)
            .message("You can only select a single Payer", mb::OK);
        EXPECT_FALSE(run().completed);
    }
    request.payers = {1};
    {
        test::ScriptedDialogs d;
        federalAnswers(d);
        d.message("has no payee record with an amount", mb::OK, "Zero records for Payer");
        EXPECT_FALSE(run().completed);
    }
    EXPECT_TRUE(folderFiles().isEmpty());
}

// Without its payer screen the run reads the transmitter data from the payer
// row the filing screen was opened for. A screen opened while the payer
// screen showed no saved row, and one whose row has gone since, each say
// what happened, and nothing is written.
TEST_F(FilingRun1099Test, WithoutThePayerRowItWasOpenedForTheRunSaysWhichRowIsMissing) {
    payer(1, "ONE CO");
    request.payers = {1};
    // Both cases open with the same title, so the texts tell them apart. notTold holds a phrase of
    // the other case's message, which catches a run that reports a missing row as one never
    // chosen, or the other way round.
    const struct {
        qint64 openedFor;  // 0: no saved row was shown
        const char* told;
        const char* notTold;
    } cases[] = {
        {0, "opened while the Payers screen showed no saved payer", "no longer on file"},
        {99, "(Payer No. 99), which is no longer on file", "no saved payer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.openedFor);
        request.storedTransmitterOf = c.openedFor;
        test::ScriptedDialogs d;
        d.message(c.told, mb::OK, "Transmitter data not found");
        EXPECT_FALSE(run().completed);
        ASSERT_EQ(d.shown.size(), 1) << "nothing is asked before";
        EXPECT_FALSE(d.shown[0].contains(c.notTold));
        EXPECT_TRUE(d.shown[0].contains("Open the Payers screen"));
        EXPECT_TRUE(folderFiles().isEmpty());
    }
}

TEST_F(FilingRun1099Test, ARunWithoutPayersWritesNoFile) {
    // The script holds this one box and no questions. A run that asked about departments or the
    // federal filing before it looked at the list of payers would meet a box that is not expected.
    request.payers = {};
    test::ScriptedDialogs d;
    d.message("no payer is selected. No file was created.", mb::OK, "No Form 1099 filed");
    EXPECT_FALSE(run().completed);
    EXPECT_TRUE(d.done()) << "nothing is asked before";
    EXPECT_TRUE(folderFiles().isEmpty());
    EXPECT_TRUE(pages.empty());
}

TEST_F(FilingRun1099Test, VendorSettingsNameTheVendorOrTheSoftwareIsMadeInHouse) {
    payer(1, "ONE CO");
    payee(11, 1, "ANN");
    amounts(1, 11, "E", "Amt_1", "10");
    request.payers = {1};
    // Does a whole federal run and hands back its records. It expects no file to be there: a
    // caller has to remove the earlier output first, or the overwrite question would come up
    // outside the script.
    const auto file = [&] {
        test::ScriptedDialogs d;
        federalAnswers(d);
        completionAnswers(d);
        EXPECT_TRUE(run().completed);
        return records("irstax.001");
    };
    EXPECT_EQ(file()[0].mid(517, 2), "I ") << "no settings file";
    // The settings are read by line: name, street, city, state, ZIP code, contact and telephone
    // number. A value is known by its place alone, so an empty line must stay in the file, as the
    // next settings text does with the city.
    program.write("FireVendor.txt", "VENDOR CO\r\n2 SIDE ST\r\nBOSTON\r\nMA\r\n02101\r\nBOB\r\n6175550000\r\n");
    QFile::remove(cwd.file("EFILE/irstax.001"));
    EXPECT_EQ(file()[0].mid(517, 11), "VVENDOR CO ");
    program.write("FireVendor.txt", "VENDOR CO\r\n2 SIDE ST\r\n\r\nMA\r\n");
    test::ScriptedDialogs d;
    d.message("FireVendor.txt has no Vendor City (line 3).", mb::OK, "Software vendor settings incomplete");
    EXPECT_FALSE(run().completed);
    EXPECT_TRUE(d.done()) << "stopped before any question";
    EXPECT_EQ(cwd.read("EFILE/irstax.001").left(1), "T") << "the earlier file stays as it was";
}

TEST_F(FilingRun1099Test, APayeeWithDirectSalesAloneIsFiled) {
    for (const char* form : {"A", "E"}) {
        SCOPED_TRACE(form);
        db->Execute("DELETE FROM Dollars");
        db->Execute("DELETE FROM Payees");
        db->Execute("DELETE FROM Payers");
        for (const QString& f : folderFiles()) QFile::remove(cwd.file("EFILE/" + f));
        request.values.formCode = QString::fromLatin1(form);
        payer(1, "ONE CO");
        payee(11, 1, "ANN");
        amounts(1, 11, form, "Amt_1", "0");
        // This mark is all that makes the payee worth filing, since its amount is zero. It reaches
        // position 547 of the payee record, and the payer's record lists code 1 although no amount
        // stands under it.
        db->Execute("UPDATE Dollars SET DSC_2 = 'Y'");
        request.payers = {1};
        ASSERT_TRUE(federalRunCompletes());
        const QStringList recs = records("irstax.001");
        ASSERT_EQ(recs.size(), 5);
        EXPECT_EQ(recs[1].mid(27, 18), "1" + QString(17, ' ')) << "amount code 1";
        // The record has 18 amount fields of 12 positions, 216 in all, starting at 55. Fields
        // without an amount are filled with zeros, not blanks.
        EXPECT_EQ(recs[2].mid(54, 216), QString(216, '0')) << "every amount zero";
        EXPECT_EQ(recs[2].mid(546, 1), "1") << "the direct sales indicator";
        EXPECT_EQ(recs[3].mid(1, 8), "00000001");
    }
}

// A payer of more rows than the run reads in its own thread has the rest,
// and the next payer, read ahead: a stop at one of its payees is told as it
// stands, and what the reading met beyond it (a payer not found) is not.
TEST_F(FilingRun1099Test, AStopAtAPayeeReadAheadIsToldAndNothingReadBeyondIt) {
    payer(7, "BIG CO");
    // 5,000 payees are meant to be more than the run reads in its own thread; keep the number
    // above that limit or the reading ahead is no longer tested. Payee 104990 gets a tax number of
    // eight digits and stands ten rows before the end, well inside the part read ahead.
    db->connection().exec(QStringLiteral(
        "BEGIN;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
        "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId, PayeeStr, PayeeCity, PayeeState, "
        "PayeeZip, Ctry_Code) SELECT 100000 + i, 7, printf('PAYEE %05d', i), '2', printf('%09d', 100000000 + i), "
        "'9 OAK AVE', 'HAMDEN', 'CT', '06518', 1 FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
        "INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) SELECT 7, 100000 + i, 'E', 100 FROM n;"
        "UPDATE Payees SET PayeeTaxId = '12345678' WHERE PayeeNo = 104990;"
        "COMMIT;"));
    // Payer 8 is not stored. The reading can come upon that while the records of payer 7 are still
    // being built, but the user must be told of the fault that comes first in the order of the
    // file.
    request.payers = {7, 8};
    test::ScriptedDialogs d;
    federalAnswers(d);
    d.message("Payer BIG CO (No. 7), payee PAYEE 04990 (No. 104990): B record, Payee's TIN: \"12345678\" is not "
              "exactly 9 digits.",
              mb::OK, "Value does not fit the electronic file");
    EXPECT_FALSE(run().completed);
    EXPECT_TRUE(d.done());
    EXPECT_TRUE(folderFiles().isEmpty());
}

TEST_F(FilingRun1099Test, APayeeTinOfOtherThanNineDigitsStopsTheRun) {
    payer(1, "ONE CO");
    payee(11, 1, "ANN");
    amounts(1, 11, "E", "Amt_1", "10");
    request.payers = {1};
    db->Execute("UPDATE Payees SET PayeeTaxId = '12345678'");
    {
        test::ScriptedDialogs d;
        federalAnswers(d);
        d.message("Payer ONE CO (No. 1), payee ANN (No. 11): B record, Payee's TIN: \"12345678\" is not exactly 9 digits.",
                  mb::OK, "Value does not fit the electronic file");
        EXPECT_FALSE(run().completed);
        EXPECT_TRUE(d.done());
    }
    EXPECT_TRUE(folderFiles().isEmpty());
    // An empty number is accepted where a short one is not: nothing is known yet, as against
    // something known to be wrong. The field is then filed as nine blanks.
    db->Execute("UPDATE Payees SET PayeeTaxId = ''");
    test::ScriptedDialogs d;
    federalAnswers(d);
    completionAnswers(d);
    ASSERT_TRUE(run().completed) << "a TIN not yet known is filed blank";
    EXPECT_EQ(records("irstax.001")[2].mid(11, 9), QString(9, ' '));
}

// The run reads only the columns its records take: every payee record and
// its state data come out as from the whole row, for every form type,
// federal and for a state.
// Values the IRS rejects stop the run as a value too long for its field does:
// payer, payee, box and rule named, and no file written.
TEST_F(FilingRun1099Test, AStoredValueTheIrsRejectsStopsTheRunNamingPayerPayeeBoxAndRule) {
    payer(1, "ONE CO");
    payee(11, 1, "ANN");
    request.payers = {1};
    // The texts start at the record's name; the payer and payee are put in front of them in the
    // loop. The 1099-B row shows that an amount code need not be the column's number: Amt_6 is
    // reported as code D, box 1f. The distribution code rows cover a wrong second code, a first
    // code that cannot stand alone and a code that takes no second one.
    const struct {
        const char* form;
        const char* set;  // the amount record's columns
        const char* told;
    } cases[] = {
        {"E", "Amt_1 = 10, Amt_3 = 100",
         "B record, Payment Amount 3 (box 3): the amount record holds 100.00 in box 3, but Form 1099-NEC has no amount "
         "code 3 in tax year 2022"},
        {"6", "Amt_1 = 10, Amt_7 = 5",
         "B record, Payment Amount 7 (Amt_7): the amount record holds 5.00 in Amt_7, but Form 1099-INT has no amount "
         "code 7"},
        {"A", "Amt_1 = 10, Amt_7 = 5",
         "B record, Payment Amount 7 (Amt_7): the amount record holds 5.00 in Amt_7, but Form 1099-MISC has no amount "
         "code 7"},
        {"8", "Amt_1 = 10, Amt_2 = 5",
         "B record, Payment Amount 2 (box 2): the amount record holds 5.00 in box 2, but Form 1098-T has no amount code 2"},
        {"B", "Amt_2 = 10, Amt_6 = -10",
         "B record, Payment Amount D (box 1f): the amount -10.00 is negative; the IRS takes a negative amount only for an "
         "item that reflects a loss."},
        {"9", "Amt_1 = 10, DSC_1 = '7', DSC_2 = '2'",
         "B record, Distribution Code (box 7): the codes \"72\" are not a pair box 7 takes. Distribution code A, B, D, K, "
         "L or M can be used with Code 7."},
        {"9", "Amt_1 = 10, DSC_1 = 'I', DSC_2 = ''",
         "B record, Distribution Code (box 7): the codes \"I\" are not a pair box 7 takes. Please enter a valid "
         "distribution in the first part of box 7."},
        {"9", "Amt_1 = 10, DSC_1 = '5', DSC_2 = '1'",
         "B record, Distribution Code (box 7): the codes \"51\" are not a pair box 7 takes. Distribution code 5 takes no "
         "second code."},
        {"L", "Amt_1 = 10, For_Ctry = 'XX1'",
         "B record, Postponed or Late Contribution Code (box 13c): \"XX1\" does not begin with one of the codes FD, PL, "
         "EO, PO and SC."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        db->Execute("DELETE FROM Dollars");
        request.values.formCode = QString::fromLatin1(c.form);
        // The row is made with zero amounts and then given the case's columns. For a 1099-R this
        // matters: amounts() always stores '7' as DSC_1, so those cases set both codes and leave
        // nothing to that default.
        amounts(1, 11, c.form, "Amt_1", "0");
        db->Execute(QStringLiteral("UPDATE Dollars SET %1").arg(QLatin1String(c.set)));
        test::ScriptedDialogs d;
        federalAnswers(d);
        d.message(QStringLiteral("Payer ONE CO (No. 1), payee ANN (No. 11): ") + QString::fromUtf8(c.told), mb::OK,
                  "Value does not fit the electronic file");
        EXPECT_FALSE(run().completed);
        EXPECT_TRUE(d.done());
        EXPECT_TRUE(folderFiles().isEmpty());
    }
    // The profit or loss of a 1099-B is filed signed, and a 1099-R pair box 7 takes is filed.
    for (const auto& [form, set, at, filed] :
         {std::tuple{"B", "Amt_2 = 10, Amt_9 = -25", 55 + 12 * 8, "-00000002500"},
          std::tuple{"9", "Amt_1 = 10, DSC_1 = '7', DSC_2 = 'A'", 545, "7A"},
          std::tuple{"9", "Amt_1 = 10, DSC_1 = '', DSC_2 = 'G'", 545, "G "}}) {
        SCOPED_TRACE(set);
        db->Execute("DELETE FROM Dollars");
        for (const QString& f : folderFiles()) QFile::remove(cwd.file("EFILE/" + f));
        request.values.formCode = QString::fromLatin1(form);
        amounts(1, 11, form, "Amt_1", "0");
        db->Execute(QStringLiteral("UPDATE Dollars SET %1").arg(QLatin1String(set)));
        ASSERT_TRUE(federalRunCompletes());
        // The position counts from 1, and as many characters are compared as the expected text
        // has. For the loss it is 55 + 12 x 8 = 151, the ninth amount field, where -25 dollars
        // stand as a minus sign and eleven digits of cents. A code stored only in DSC_2 moves to
        // the front and is filed as "G ".
        EXPECT_EQ(records("irstax.001")[2].mid(at - 1, int(std::strlen(filed))), QLatin1String(filed));
    }
}

TEST_F(FilingRun1099Test, VendorSettingsTheRecordCannotTakeStopTheRunNamingFileLineAndRule) {
    payer(1, "ONE CO");
    payee(11, 1, "ANN");
    amounts(1, 11, "E", "Amt_1", "10");
    request.payers = {1};
    // Seven correct lines from which each case replaces one. The telephone number has hyphens on
    // purpose: the last part of the test finds it filed as 6175550000.
    const QByteArray good[] = {"VENDOR CO", "2 SIDE ST", "BOSTON", "MA", "02101", "BOB", "617-555-0000"};
    const struct {
        int line;
        QByteArray value;
        const char* told;
    } cases[] = {
        {4, "..", "line 4, Vendor State \"..\": a state is the Postal Service abbreviation of a state or territory"},
        // Two letters that name no state or territory.
        {4, "ZZ", "line 4, Vendor State \"ZZ\": a state is the Postal Service abbreviation of a state or territory"},
        {5, "ABCDE", "line 5, Vendor ZIP Code \"ABCDE\": a ZIP code is 5 or 9 digits."},
        {7, "617 CALL NOW", "line 7, Vendor Contact Phone Number \"617 CALL NOW\": a telephone number is digits"},
        // Read as UTF-8: the value as the other system wrote it, refused for its accent.
        {1, "V\xc3\x89NDOR CO", "line 1, Vendor Name \"V\u00c9NDOR CO\": it may hold only letters without accents"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        QByteArray file;
        // The line numbers of the cases count from 1, as the message does, and the array from 0.
        // All other lines stay correct, so the run can complain of none but the one replaced.
        for (int i = 0; i < 7; ++i) file += (i + 1 == c.line ? c.value : good[i]) + "\r\n";
        program.write("FireVendor.txt", file);
        test::ScriptedDialogs d;
        // The file by its whole path, then the line.
        d.message(QDir::toNativeSeparators(program.file("FireVendor.txt")) + ", " + QString::fromUtf8(c.told), mb::OK,
                  "Software vendor settings to correct");
        EXPECT_FALSE(run().completed);
        EXPECT_TRUE(d.done()) << "stopped before any question";
        EXPECT_TRUE(folderFiles().isEmpty());
    }
    // A folder where the file belongs, and a file far longer than settings
    // can be: told, naming it, and nothing read.
    QFile::remove(program.file("FireVendor.txt"));
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "a folder" : "a long file");
        if (folder) {
            QDir(program.path()).mkdir("FireVendor.txt");
        } else {
            // The round before left a folder under this name, and a file cannot be made until it
            // is gone. The order of the loop, folder first, is what makes this line fit.
            QDir(program.file("FireVendor.txt")).removeRecursively();
            QFile big(program.file("FireVendor.txt"));
            ASSERT_TRUE(big.open(QIODevice::WriteOnly));
            // Gives the file its length without building 100 MB of text in memory. The content
            // does not matter, as the run must refuse the file for its size before reading it.
            ASSERT_TRUE(big.resize(100LL * 1024 * 1024));
        }
        test::ScriptedDialogs d;
        d.message("The settings file " + QDir::toNativeSeparators(program.file("FireVendor.txt")) +
                      (folder ? " is a folder, not a file" : " is longer than a settings file of the program can be"),
                  mb::OK, "Software vendor settings to correct");
        EXPECT_FALSE(run().completed);
        EXPECT_TRUE(d.done());
        EXPECT_TRUE(folderFiles().isEmpty());
    }
    QFile::remove(program.file("FireVendor.txt"));
    QByteArray file;
    for (const QByteArray& v : good) file += v + "\r\n";
    // The mark must be dropped before the first line is taken as the vendor's name. Otherwise the
    // name would begin with a character the record cannot carry and these correct settings would
    // be refused.
    program.write("FireVendor.txt", "\xEF\xBB\xBF" + file);  // with the byte order mark an editor may write
    ASSERT_TRUE(federalRunCompletes());
    const QString t = records("irstax.001")[0];
    EXPECT_EQ(t.mid(517, 10), "VVENDOR CO");
    EXPECT_EQ(t.mid(640, 9), "02101    ");
    EXPECT_EQ(t.mid(689, 15), "6175550000     ");
}

TEST_F(FilingRun1099Test, TheColumnsReadAreAllTheRecordsTake) {
    payer(1, "ONE CO");
    payee(11, 1, "ANN");
    QStringList sets;
    // Each amount column gets a value of its own, 1.25 for the first up to 22.5 for the
    // eighteenth. A record built from a wrong or absent column then differs from the right one;
    // with equal or zero values the mistake would not show.
    for (int i = 1; i <= 18; ++i) sets << QStringLiteral("Amt_%1 = %2").arg(i).arg(i * 1.25);
    for (const char* m : {"Amt_15a", "Amt_15b", "T_Emcontrb", "StateTaxWH", "Amt_9B", "Amt_10B", "Amt_11B", "Amt_12B"})
        sets << QStringLiteral("%1 = 7.5").arg(QLatin1String(m));
    // All five codes start as 'X'. DSC_2 and DSC_4 are named again further on in the same UPDATE,
    // and SQLite takes the last value given for a column, so they end as 'Y' and 'S'.
    for (int i = 1; i <= 5; ++i) sets << QStringLiteral("DSC_%1 = 'X'").arg(i);
    sets << "DSC_2 = 'Y'" << "DSC_4 = 'S'" << "PayerAcct = 'ACCT'" << "For_Ctry = '12'" << "LocName_B = '34'"
         << "Cusip_No = '20220301'" << "Acquired_Date = '20210101'" << "Trans_Date = '2022-05-06'"
         << "Trans_Desc = 'DESC'" << "Property_Address = 'ADDR'" << "Property_Desc = 'OTHER'" << "NumberOfShares = 3"
         << "ClassOfStock = 'C'" << "Year = '2019'" << "Yr_Percnt = '50'" << "Cor_RetInd = 1";
    amounts(1, 11, "A", "Amt_1", "1");
    db->Execute("UPDATE Dollars SET " + sets.join(", "));
    const PayeeRow payeeRow = [&] {
        auto rs = db->OpenForwardOnly("SELECT * FROM Payees");
        return PayeeReader(*rs).read();
    }();
    auto payerSet = db->OpenRecordset("SELECT * FROM Payers");
    const PayerRow payerRow = readPayer(*payerSet);
    for (const char* form : {"A", "E", "6", "1", "B", "9", "S", "7", "3", "8", "5", "D", "L"}) {
        // The empty state stands for a federal run; the others are filed for a state. Both kinds
        // are needed because the list of columns is made from the run's values, and a state's data
        // comes from columns a federal record may not need.
        for (const char* state : {"", "KS", "IN"}) {
            SCOPED_TRACE(std::string(form) + " " + state);
            RunValues run = request.values;
            run.formCode = QString::fromLatin1(form);
            run.stateFiling = *state != 0;
            run.state = QString::fromLatin1(state);
            // The ids begin with the state being filed, so the row belongs to that state's run,
            // for example KS12345 and KS67890. For the federal round they have no letters in
            // front.
            db->Execute("UPDATE Dollars SET St_Idnum = ?, St_IdnumB = ?",
                        {Value(run.state + "12345"), Value(run.state + "67890")});
            // A 1099-R takes only a pair of distribution codes that box 7 takes,
            // a 5498 only a postponed contribution code in box 13c.
            const QLatin1String f(form);
            const bool r = f == QLatin1String("9");
            db->Execute("UPDATE Dollars SET DSC_1 = ?, DSC_2 = ?, For_Ctry = ?",
                        {Value(r ? "7" : "X"), Value(r ? "A" : "Y"), Value(f == QLatin1String("L") ? "PL106-21" : "12")});
            auto whole = db->OpenForwardOnly("SELECT * FROM Dollars");
            // The same row is read twice, once with all its columns and once with those
            // dollarsColumns() names for this run. If a record comes to use a new column and that
            // list is not extended, the comparisons below fail for the form type and state
            // concerned.
            auto some = db->OpenForwardOnly("SELECT " + dollarsColumns(run).join(", ") + " FROM Dollars");
            const DollarsRow a = DollarsReader(*whole).read(), b = DollarsReader(*some, false).read();
            QString ncDefault;
            // Builds the payee record exactly alike from either reading, with 3 as its sequence
            // number. When no state data comes back the check fails, and value_or() still gives an
            // empty set so that the test can go on to the other forms.
            const auto record = [&](const DollarsRow& d) {
                const std::optional<PayeeStateData> st = payeeStateData(run, PayerStateValues{}, d, 1, "ANN", ncDefault);
                EXPECT_TRUE(st.has_value());
                return buildB(run, payerRow, PayeeRecord{&payeeRow, &d, codeAmounts(run.formCode, d), st.value_or(PayeeStateData{})}, 3);
            };
            EXPECT_EQ(stateLineOf(run, a), stateLineOf(run, b));
            EXPECT_EQ(record(a), record(b));
            // An amount under a code the form type does not have is seen in the columns read too.
            const auto refusal = [&](const DollarsRow& d) {
                // Turns a refusal into its text and no refusal into an empty string, so the two
                // readings can be compared whether or not the form has such an amount. With all
                // eighteen amounts filled, a column left out of the short list would lose its
                // complaint.
                try {
                    refuseAmountsNotFiled(run.formCode, d);
                } catch (const filing::FieldError& e) {
                    return e.message();
                }
                return QString();
            };
            EXPECT_EQ(refusal(a), refusal(b));
        }
    }
}

}  // namespace

namespace {

TEST_F(FilingRun1099Test, ConnecticutRunWritesItsReturnWithQuartersAskedUntilTheyAddUp) {
    request.values.formCode = "A";
    payer(5, "CONN CO");
    payee(51, 5, "ANN");
    amounts(5, 51, "A", "Amt_1", "100", "CT/12-34", "1000");
    request.payers = {5};
    cwd.write("EFILE/CT1096.csv", "EARLIER");
    test::ScriptedDialogs d;
    // The row holds 1000 of withheld tax. The first answers, three times 250 and 249.99, come to
    // 999.99, one cent short, so all four quarters are asked again. The second set puts the whole
    // sum into the first quarter, typed with a comma and a point. The registration number is asked
    // again too, because of its hyphen.
    d.message("Include all Departments", mb::Yes)
        .message("Is this a Federal only filing?", mb::No)
        .input("STate abbreviation", "CT")
        .message("already exists", mb::OK)  // the earlier add-on file is replaced only when agreed
        .message("CT Tax Reg. ID is a maximum of 13 digits", mb::OK)
        .input("Enter up to a 13 digit CT Tax Reg. ID for CONN CO", "12-34")  // a hyphen: asked again
        .input("Enter up to a 13 digit CT Tax Reg. ID for CONN CO", "1234")
        .message("CONN CO's CTRegID = 1234         . Is this correct?", mb::Yes)
        .message("quarterly amounts of CT SIT WH", mb::OK)
        .input("for Q1 CONN CO", "250")
        .input("for Q2 CONN CO", "250")
        .input("for Q3 CONN CO", "250")
        .input("for Q4 for CONN CO", "249.99")
        .message("do not equal the total", mb::OK, "Review required.")
        .message("quarterly amounts of CT SIT WH", mb::OK)
        .input("for Q1 CONN CO", "1,000.00")  // read whole, separators and all
        .input("for Q2 CONN CO", "0")
        .input("for Q3 CONN CO", "0")
        .input("for Q4 for CONN CO", "0")
        .message("File creation completed.", mb::OK)
        .message("state website", mb::OK);
    ASSERT_TRUE(run().completed);
    const QStringList ct = records("CT1096.csv");
    ASSERT_EQ(ct.size(), 1);
    // Splitting at commas works because no value in this line has one. Text fields keep their
    // quotation marks and their blanks: the id is padded to 13 characters. Amounts are set to the
    // right in 13 positions, as dollars with a point.
    const QStringList f = ct[0].split(',');
    ASSERT_EQ(f.size(), 29);
    EXPECT_EQ(f[7], "\"1234         \"");
    EXPECT_EQ(f[9], "      1000.00");
    EXPECT_EQ(f[11], "      1");
    EXPECT_EQ(f[12], "      1000.00");
    EXPECT_EQ(records("CTTAX2022MISC.txt").size(), 5);
}

TEST_F(FilingRun1099Test, NewJerseyRunWritesAW3njRecordPerPayer) {
    request.values.formCode = "1";
    payer(5, "JERSEY CO");
    payee(51, 5, "ANN");
    amounts(5, 51, "1", "Amt_1", "100", "NJ/1", "1234.56");
    request.payers = {5};
    test::ScriptedDialogs d;
    d.message("Include all Departments", mb::Yes)
        .message("Is this a Federal only filing?", mb::No)
        .input("STate abbreviation", "NJ")
        .message("File creation completed.", mb::OK)
        .message("state website", mb::OK);
    ASSERT_TRUE(run().completed);
    const QStringList nj = records("W3NJ1099DIV.txt");
    ASSERT_EQ(nj.size(), 1);
    ASSERT_EQ(nj[0].size(), 200);
    // The record opens with its name, the year and the payer's nine-digit tax number, which for
    // payer 5 is 000000005, followed by three zeros.
    EXPECT_EQ(nj[0].left(20), "W3NJ2022000000005000");
    EXPECT_EQ(nj[0].mid(155, 6), "000001");
    // The last 25 positions: the tax of 1234.56 as 14 digits of cents, then three fixed
    // characters, seven blanks and the closing sign at position 200.
    EXPECT_EQ(nj[0].mid(175, 25), "00000000123456" "20P" "       #");
}

// The W-3NJ record has room for 32 characters of each name line and 22 of the
// city, fewer than the payer's fields and the A record hold: it takes their
// first characters and files, as the W-2 run's W-3NJ does.
TEST_F(FilingRun1099Test, NewJerseyRunCutsALongNameAndCityToTheirW3njFields) {
    const QString name = "GARDEN STATE MANUFACTURING COMPANY OF NJ";
    const QString second = "ATTN ACCOUNTS PAYABLE DEPT SUITE 2100 RO";
    const QString city = "SOUTH PLAINFIELD BOROUGH TWP";
    // These checks guard the test's own data. If someone shortened the texts so that they fit the
    // fields, the run would have nothing to cut and the test would pass without showing anything.
    ASSERT_EQ(name.size(), 40);
    ASSERT_EQ(second.size(), 40);
    ASSERT_GT(city.size(), 22);
    request.values.formCode = "1";
    payer(1, name);
    db->Execute("UPDATE Payers SET PayerName2 = ?, Payer_City = ? WHERE PayerNo = 1", {Value(second), Value(city)});
    payee(11, 1, "ANN");
    amounts(1, 11, "1", "Amt_1", "100", "NJ/1", "10");
    request.payers = {1};
    test::ScriptedDialogs d;
    d.message("Include all Departments", mb::Yes)
        .message("Is this a Federal only filing?", mb::No)
        .input("STate abbreviation", "NJ")
        .message("File creation completed.", mb::OK)
        .message("state website", mb::OK);
    ASSERT_TRUE(run().completed);
    const QStringList nj = records("W3NJ1099DIV.txt");
    ASSERT_EQ(nj.size(), 1);
    ASSERT_EQ(nj[0].size(), 200);
    EXPECT_EQ(nj[0].mid(20, 32), name.left(32));
    EXPECT_EQ(nj[0].mid(52, 32), second.left(32));
    EXPECT_EQ(nj[0].mid(119, 22), city.left(22));
    EXPECT_EQ(nj[0].mid(141, 2), "CT");
    // The A record keeps the whole name.
    const QStringList fire = records("NJ1099DIV.txt");
    ASSERT_GT(fire.size(), 1);
    EXPECT_EQ(fire[1].mid(52, 40), name);
}

}  // namespace

namespace {

TEST_F(FilingRun1099Test, VermontAndWestVirginiaRunsWriteTheirReturns) {
    vermontPayerWithOnePayee();
    const QString name = QString("GREEN CO").leftJustified(40);
    {
        test::ScriptedDialogs d;
        // The boxes show how typed amounts are taken: "1250" is read as whole dollars, and "abc"
        // brings the same question again without a message between. The payer's name is padded to
        // 40 characters in the question.
        d.message("Include all Departments", mb::Yes)
            .message("Is this a Federal only filing?", mb::No)
            .input("STate abbreviation", "VT")
            .input("subject to Vermont withholding tax this year for " + name, "1250")  // no point: read whole
            .input("withholding tax paid this year by", "abc")                        // unreadable: asked again
            .input("withholding tax paid this year by", "150")
            .input("balance due", "0")
            .message("File creation completed.", mb::OK)
            .message("state website", mb::OK);
        ASSERT_TRUE(run().completed);
    }
    // The file is read as it is and split by hand, because its end matters: two parts and no empty
    // third one mean that no line end follows the trailer.
    const QString wh = QString::fromLatin1(cwd.read("EFILE/WH434.txt"));
    const QStringList lines = wh.split("\r\n");
    ASSERT_EQ(lines.size(), 2);
    ASSERT_EQ(lines[0].size(), 279);
    EXPECT_EQ(lines[0].left(15), "WHT12345678    ");
    // Three fields of 13 digits. The last two are the typed answers in cents, 1250 dollars as
    // 0000000125000 and 150 dollars as 0000000015000.
    EXPECT_EQ(lines[0].mid(162, 39), "0000000000100" "0000000125000" "0000000015000");
    EXPECT_EQ(lines[1], "TRAILER   00001") << "without a line end";
    EXPECT_EQ(records("irstax.001")[2].mid(662, 11), "WHT12345678");

    // The same payee now belongs to West Virginia, so the second run uses the rows already there,
    // with the same 150 of withheld tax.
    db->Execute("UPDATE Dollars SET St_Idnum = 'WV/1'");
    {
        // West Virginia takes whole dollars. "1,500" and "1500.00" both count as 1500, while
        // "12.50" would lose its cents and is refused with a message and asked again. The account
        // number must have eight digits, so the first answer of seven is asked again as well.
        test::ScriptedDialogs d;
        d.message("Include all Departments", mb::Yes)
            .message("Is this a Federal only filing?", mb::No)
            .input("STate abbreviation", "WV")
            .input("8 Digit WV Account Number for the payer GREEN CO.", "1234567")
            .input("8 Digit WV Account Number for the payer GREEN CO.", "12345678")
            .message(name + "`s WV Account No. = 12345678", mb::Yes)
            .input("First Quarter", "1,500")
            .input("Second Quarter", "1500.00")  // a point: read as its dollars
            .input("Third Quarter", "12.50")     // cents: asked again
            .message("whole dollars", mb::OK)
            .input("Third Quarter", "0")
            .input("Fourth Quarter", "0")
            .input("Total Tax Due", "3000")
            .message("`s Total Tax due = 3000", mb::Yes)
            .message("File creation completed.", mb::OK)
            .message("state website", mb::OK);
        ASSERT_TRUE(run().completed);
    }
    const QStringList wv = records("1099REPORT.txt");
    // The return is no file of its own here: it fills the fourth record, the C record after T, A
    // and B, from position 508 to its end. That leaves 748 - 507 = 241 characters.
    const QString block = wv[3].mid(507);
    ASSERT_EQ(block.size(), 241);
    EXPECT_EQ(block.left(31), "C54WVIT1032022" "000000005" "12345678");
    // Five fields of twelve digits in whole dollars: the four quarters, of which the last two are
    // zero, and the total due of 3000.
    EXPECT_EQ(block.mid(31, 60), "000000001500" "000000001500" + QString(24, '0') + "000000003000");
    EXPECT_EQ(block.mid(91, 24), "0000" "00000001" "000000000150");
}

}  // namespace

namespace {

TEST_F(FilingRun1099Test, EachFormTypeFilesItsPayeesWithTotalsOfTheirRecords) {
    payer(9, "MANY FORMS CO");
    payee(91, 9, "ANN");
    payee(92, 9, "BOB");
    for (const char* form : {"A", "6", "1", "9", "B"}) {
        SCOPED_TRACE(form);
        db->Execute("DELETE FROM Dollars");
        // Column Amt_2 is filed under code 2 by all five form types, so one set of positions
        // serves for every round. The amounts 10.25 and 4.75 make 15.00, filed as 1500 cents.
        amounts(9, 91, form, "Amt_2", "10.25");
        amounts(9, 92, form, "Amt_2", "4.75");
        request.values.formCode = form;
        request.payers = {9};
        QFile::remove(cwd.file("EFILE/irstax.001"));
        ASSERT_TRUE(federalRunCompletes());
        const QStringList recs = records("irstax.001");
        ASSERT_EQ(recs.size(), 6);
        expectConsecutive(recs);
        EXPECT_EQ(recs[1].mid(25, 2), QString(form) + ' ');
        EXPECT_EQ(recs[1].mid(27, 18), "2" + QString(17, ' '));
        // Code 2 is the second amount field in both records: 55 + 12 = 67 in the payee records and
        // 16 + 18 = 34 in the C record.
        EXPECT_EQ(field(recs[4], 34, 18), field(recs[2], 67, 12) + field(recs[3], 67, 12));
        EXPECT_EQ(field(recs[4], 34, 18), 1500);
    }
}

}  // namespace

#include "support/LenientDialogs.h"

namespace {

// Agrees to every box but the federal question, and types the queued answers.
class NorthCarolinaAnswers : public test::LenientDialogs {
public:
    // The federal question is the one that has to be declined, or the run would never come to the
    // state's questions. Prompts are noted before they are answered, so they can be looked at
    // after a failure.
    int messageBox(const ui::MessageBoxRequest& r) override {
        shown << r.prompt;
        return r.prompt.contains("Federal only") ? mb::No : agreeingAnswer(r);
    }
    // The answers are taken strictly in turn, whatever is asked. A question added to or taken out
    // of the North Carolina run shifts all later answers, and the list in the test has to be
    // changed with it.
    QString inputBox(const ui::InputBoxRequest& r) override {
        prompts << r.prompt;
        return nextTyped();
    }
    QStringList prompts;
};

TEST_F(FilingRun1099Test, NorthCarolinaRunWritesTheNc3ReturnAndItsEndLine) {
    request.values.formCode = "E";
    payer(5, "TAR HEEL CO");
    payee(51, 5, "ANN");
    amounts(5, 51, "E", "Amt_1", "100", "NC/123456789", "150");
    request.payers = {5};
    // A plain pointer is kept so that the answers can be filled in; the unique_ptr made further
    // down then takes the object over. The pointer must not be used once the service has been
    // replaced.
    auto* answers = new NorthCarolinaAnswers;
    answers->typed = {"NC", "123456789", "1200"};
    // One answer for each month: twelve times 100 makes the 1200 that is typed as the year's sum.
    for (int m = 0; m < 12; ++m) answers->typed.push_back("100");
    for (const char* a : {"1200", "1,200.00", "150", "0", "0", "0", "0", "0", "0", "0", "150"}) answers->typed.push_back(a);
    for (const char* a : {"123456789", "12345", "3", "150"}) answers->typed.push_back(a);
    auto previous = ui::installDialogService(std::unique_ptr<ui::DialogService>(answers));
    const FilingResult r = run();
    // The earlier dialogs are put back before the first ASSERT, which would leave the test on
    // failure and let the next one run with these answers.
    ui::installDialogService(std::move(previous));
    ASSERT_TRUE(r.completed);
    const QStringList nc = records("NC3RETURN.txt");
    ASSERT_EQ(nc.size(), 2);
    ASSERT_EQ(nc[0].size(), 512);
    EXPECT_EQ(nc[0].left(25), "NC32022123456789000000005");
    // Amounts have eleven digits of cents. Twelve such fields starting at position 200 end at 331,
    // so the first 100.00 stands here and the sum of 1200.00 at 332.
    EXPECT_EQ(nc[0].mid(199, 11), "00000010000");
    EXPECT_EQ(nc[0].mid(331, 11), "00000120000");
    EXPECT_EQ(nc[0].mid(353, 11), "00000015000") << "line 15: withheld on the 1099s";
    EXPECT_EQ(nc[0].mid(364, 11), "00000120000") << "line 16 as typed";
    EXPECT_EQ(nc[0].mid(465, 37), "123456789" "000000000000" "12345" "3" "0000015000");
    // The end line counts the returns and repeats sums for a check: the mark EOF, two counts of
    // one and 150.00 as cents. It is filled up to 512 characters like the return itself.
    EXPECT_EQ(nc[1].left(32), "EOF" "000000001" "000000001" "00000015000");
    EXPECT_EQ(nc[1].size(), 512);
}

}  // namespace

namespace {

TEST_F(FilingRun1099Test, StateQuestionsAndMissingRecords) {
    request.values.formCode = "A";
    payer(5, "WEST CO");
    payee(51, 5, "ANN");
    request.payers = {5};
    {
        // A payer without amount records of the form type.
        test::ScriptedDialogs d;
        federalAnswers(d);
        d.message("No original records found for WEST CO", mb::OK, "No Records Found");
        EXPECT_FALSE(run().completed);
    }
    // Runs one state with a single amount row that carries its id. It queues the three boxes
    // common to all state runs and leaves the rest to the caller's function. Files from earlier
    // calls stay in the folder, so a later state that writes the same name must expect the
    // overwrite question.
    const auto stateRun = [&](const char* state, const char* id, std::function<void(test::ScriptedDialogs&)> questions) {
        db->Execute("DELETE FROM Dollars");
        amounts(5, 51, "A", "Amt_1", "100", id);
        test::ScriptedDialogs d;
        d.message("Include all Departments", mb::Yes)
            .message("Is this a Federal only filing?", mb::No)
            .input("STate abbreviation", state);
        questions(d);
        return run().completed;
    };
    EXPECT_FALSE(stateRun("HI", "HI/1", [](test::ScriptedDialogs& d) {
        d.message("HI does not accept direct filing", mb::No).message("Aborting process.", mb::OK);
    }));
    EXPECT_FALSE(stateRun("TX", "TX/1", [](test::ScriptedDialogs& d) {
        d.message("TX is not currently supported. Please contact Tech Support.", mb::OK, "Unsupported State");
    }));
    // Answering No to the question means filing directly with the state. The payer record then has
    // no mark for the combined program, and the K record carries the state's code 29.
    ASSERT_TRUE(stateRun("MO", "MO/1", [this](test::ScriptedDialogs& d) {
        d.message("Filing directly with the State of MO", mb::No);
        completionAnswersState(d);
    }));
    QStringList recs = records("irstax.txt");
    EXPECT_EQ(recs[1].mid(5, 1), " ");
    EXPECT_EQ(recs[4].at(0), 'K');
    EXPECT_EQ(recs[4].mid(746, 2), "29");
    // California's file has the same name as Missouri's from the call before, hence the question
    // about the existing file. Its own question, whether last names come first, puts the L at
    // position 46 of the payer record.
    ASSERT_TRUE(stateRun("CA", "CA/1", [this](test::ScriptedDialogs& d) {
        d.message("last names are reported first", mb::Yes).message("already exists", mb::OK);
        completionAnswersState(d);
    }));
    recs = records("irstax.txt");
    EXPECT_EQ(recs[1].mid(45, 1), "L");
    EXPECT_EQ(recs.size(), 5) << "California takes no K record";
}

// A run in the Combined Federal/State program writes a file for the IRS
// (the CF/SF mark at A 6, the state's code at 747-748): its last reminder
// sends it to the IRS through FIRE and says its payees are filed with the IRS
// by it; a direct state run keeps the state's reminder.
TEST_F(FilingRun1099Test, ACombinedFederalStateFileIsSentToTheIrsAndADirectStateFileToTheState) {
    request.values.formCode = "A";
    payer(5, "WEST CO");
    payee(51, 5, "ANN");
    request.payers = {5};
    // Missouri appears twice with opposite answers to the same question. The answer, not the
    // state, must decide the mark in the payer record and where the last reminder sends the file.
    const struct {
        const char* state;
        const char* question;  // the CF/SF question, answered
        int answer;
        const char* cfsfMark;  // A 6
        const char* title;     // of the last reminder
        std::vector<const char*> says;
    } cases[] = {
        {"HI", "HI does not accept direct filing", mb::Yes, "1", "Reminder to upload your output file to the IRS",
         {"IRS FIRE website (https://fire.irs.gov)", "send it to the IRS, not to the state",
          "forwards them to HI, so its payees are filed with the IRS by this file", "filed with the IRS twice",
          "approved for the program after a test file"}},
        {"MO", "Filing directly with the State of MO", mb::Yes, "1", "Reminder to upload your output file to the IRS",
         {"IRS FIRE website", "forwards them to MO", "never both"}},
        {"MO", "Filing directly with the State of MO", mb::No, " ",
         "Reminder to upload or send your output file to the state", {"sign on to the state website"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + (c.answer == mb::Yes ? " in the program" : " direct"));
        db->Execute("DELETE FROM Dollars");
        // The joined text is a temporary, but it lives until the whole call is finished, so the
        // pointer passed on stays valid while amounts() copies it into its own string.
        amounts(5, 51, "A", "Amt_1", "100", (std::string(c.state) + "/1").c_str(), "4");
        for (const QString& f : folderFiles()) QFile::remove(cwd.file("EFILE/" + f));
        test::ScriptedDialogs d;
        d.message("Include all Departments", mb::Yes)
            .message("Is this a Federal only filing?", mb::No)
            .input("STate abbreviation", c.state)
            .message(c.question, c.answer)
            .message("File creation completed.", mb::OK)
            .message(c.says.front(), mb::OK, c.title);
        // The script matches the reminder by its title and the first phrase alone. The remaining
        // phrases are looked for in the last box shown, once the run is over.
        ASSERT_TRUE(run().completed) << d.shown.join('\n').toStdString();
        EXPECT_TRUE(d.done());
        for (const char* words : c.says) EXPECT_TRUE(d.shown.last().contains(QString::fromLatin1(words))) << words;
        if (c.answer == mb::Yes) {
            EXPECT_FALSE(d.shown.last().contains("state website"));
        }
        ASSERT_EQ(folderFiles().size(), 1);
        const QStringList recs = records(folderFiles().front());
        ASSERT_GE(recs.size(), 2);
        EXPECT_EQ(recs[1].mid(5, 1), c.cfsfMark);
    }
}

TEST_F(FilingRun1099Test, AVermontRunStopsOnAVendorCodeThatIsNotFourDigitsNamingFileAndLine) {
    vermontPayerWithOnePayee();
    // Five characters with letters and a hyphen, where four digits are needed. The run stops after
    // the state is chosen and before Vermont's own questions about the payer, none of which the
    // script expects.
    program.write("SoftwareVendorCode.txt", "VT-99\r\n");
    test::ScriptedDialogs d;
    d.message("Include all Departments", mb::Yes)
        .message("Is this a Federal only filing?", mb::No)
        .input("STate abbreviation", "VT")
        .message("The software vendor code file " + QDir::toNativeSeparators(program.file("SoftwareVendorCode.txt")) +
                     ", line 1, Software Vendor Code \"VT-99\": the code the SSA assigns is 4 digits.",
                 mb::OK, "Software vendor code to correct");
    EXPECT_FALSE(run().completed);
    EXPECT_TRUE(d.done());
    EXPECT_TRUE(folderFiles().isEmpty());
}


// Values the payer and payee screens would never have let in (prior-year
// imports and older rows carry them) are filed as Publication 1220 takes
// them or stop the run naming the payer, the payee and the field.
TEST_F(FilingRun1099Test, StoredValuesTheScreensRefuseAreFiledAsTheLayoutTakesThemOrStopTheRun) {
    const struct {
        const char* what;
        const char* table;
        const char* set;
        const char* told;
    } stops[] = {
        {"a US payee ZIP code of letters", "Payees", "PayeeZip = 'ABCDE'",
         "Payer ONE CO (No. 1), payee ANN (No. 11): B record, Payee ZIP Code: \"ABCDE\" is no ZIP code; a US ZIP code "
         "is 5 or 9 digits. The file was not created. Please correct the Payee ZIP Code and prepare the electronic "
         "filing again."},
        {"a US payer ZIP code of four digits", "Payers", "Payer_ZIP = '0651'",
         "Payer ONE CO (No. 1): A record, Payer ZIP Code: \"0651\" is no ZIP code; a US ZIP code is 5 or 9 digits."},
        {"a payer telephone number with letters", "Payers", "PayerPhone = '203-CALL-NOW'",
         "A record, Payer's Telephone Number: \"203-CALL-NOW\" is no telephone number"},
        {"a payee name with characters the file cannot carry", "Payees", "PayeeName1 = 'JOS\u00c9 N\u00da\u00d1EZ'",
         "B record, First Payee Name Line: \"JOS\u00c9 N\u00da\u00d1EZ\" holds a character that the file cannot "
         "carry. The file was not created. Please correct the First Payee Name Line and prepare the electronic filing "
         "again."},
    };
    for (const auto& c : stops) {
        SCOPED_TRACE(c.what);
        // The tables are emptied in every round because the UPDATE below has no WHERE. With a
        // single payer and payee it changes just that row, and the value spoiled in the round
        // before is gone.
        db->Execute("DELETE FROM Dollars");
        db->Execute("DELETE FROM Payees");
        db->Execute("DELETE FROM Payers");
        payer(1, "ONE CO");
        payee(11, 1, "ANN");
        amounts(1, 11, "E", "Amt_1", "10");
        request.payers = {1};
        db->Execute(QStringLiteral("UPDATE %1 SET %2").arg(QLatin1String(c.table), QString::fromUtf8(c.set)));
        test::ScriptedDialogs d;
        federalAnswers(d);
        d.message(QString::fromUtf8(c.told), mb::OK, "Value does not fit the electronic file");
        EXPECT_FALSE(run().completed);
        EXPECT_TRUE(d.done()) << d.shown.join('\n').toStdString();
        EXPECT_TRUE(folderFiles().isEmpty());
    }

    // The payer's telephone number is filed as its digits, a US ZIP+4 with
    // its hyphen as its nine digits, and a foreign payee's postal code as it
    // stands.
    db->Execute("DELETE FROM Dollars");
    db->Execute("DELETE FROM Payees");
    db->Execute("DELETE FROM Payers");
    payer(1, "ONE CO");
    payee(11, 1, "ANN");
    payee(12, 1, "BOB");
    amounts(1, 11, "E", "Amt_1", "10");
    amounts(1, 12, "E", "Amt_1", "20");
    request.payers = {1};
    db->Execute("UPDATE Payers SET PayerPhone = '(404) 555-1234', Payer_ZIP = '06510-1234'");
    // BOB alone becomes a foreign payee. ANN keeps her US address, so one file shows both
    // treatments: her ZIP code filled with blanks to nine positions, and his postal code with its
    // inner blank kept.
    db->Execute("UPDATE Payees SET Ctry_Code = 0, PayeeZip = 'K1A 0B1' WHERE PayeeNo = 12");
    ASSERT_TRUE(federalRunCompletes());
    const QStringList recs = records("irstax.001");
    // Nine digits at 216 to 224: the hyphen of 06510-1234 is dropped. The telephone number follows
    // at once in 15 positions, its ten digits set to the left.
    EXPECT_EQ(recs[1].mid(215, 9), "065101234");
    EXPECT_EQ(recs[1].mid(224, 15), "4045551234     ");
    EXPECT_EQ(recs[2].mid(489, 9), "06518    ");
    EXPECT_EQ(recs[3].mid(489, 9), "K1A 0B1  ");
}

}  // namespace
