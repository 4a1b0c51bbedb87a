// The road of a W-2 electronic filing through the real screens: the employer
// screen opens the filing screen, the user fills in the submitter block,
// chooses two employers and prepares a federal filing, then a New Jersey
// state filing with its W-3NJ return.
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "platform/db/Database.h"
#include "platform/print/PrintOutput.h"
#include "support/LenientDialogs.h"
#include "support/TempFolder.h"
#include "w2/efile/Magnet1W2.h"
#include "w2/entry/EmployerScreen.h"

#include <QDir>
#include <QMap>
#include <gtest/gtest.h>

using namespace tw;

namespace {

// Answers each box by its title when the road names one, else as a user who
// agrees to everything; input boxes take the queued texts in turn.
class RoadDialogs : public test::LenientDialogs {
public:
    // Looked up by the exact box title before the agreeing answer is used, so an entry steers that
    // one box and leaves the others agreeing. The federal run goes with an empty map; the two
    // entries set later turn the second run into a state filing.
    QMap<QString, int> byTitle;
    int messageBox(const ui::MessageBoxRequest& r) override {
        // Logged as title, bar, prompt before the answer is chosen, so the last entry tells how a
        // run ended and the joined log explains a failed run.
        shown << r.title + '|' + r.prompt;
        return byTitle.contains(r.title) ? byTitle[r.title] : agreeingAnswer(r);
    }
    QString inputBox(const ui::InputBoxRequest& r) override {
        shown << r.title + '|' + r.prompt;
        return nextTyped();
    }
};

// Wraps the parsed amount in a Value so that it can be bound to a placeholder as currency rather
// than as text.
Value money(const char* a) { return Value(Currency::parse(QString::fromLatin1(a))); }

TEST(EfileRoad, FromTheEmployerScreenAFederalAndAStateFilingWriteTheirFiles) {
    test::TempProgramFolder folder;
    // The output folder is typed as a relative name below, so the filing's files land in this
    // temporary folder and are read back through cwd.
    test::TempCurrentFolder cwd;
    app::prepareProgramFolder(folder.path());
    {
        // The inner block drops the test's own database handle before any screen opens the same
        // file.
        auto db = db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"));
        const char* employers = "INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer, Country, "
                                "AddressLine2, City, State, EmployerZipCode) VALUES (?, ?, '1', ?, 'R', 'Y', '2 ELM ST', "
                                "'NEWARK', 'NJ', '07101')";
        db->Execute(employers, {Value(17), Value("ACME TOOLS"), Value("987654321")});
        db->Execute(employers, {Value(18), Value("BETA CO"), Value("222333444")});
        const char* employees = "INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName, SSN, AddressLine2, "
                                "City, State, ZipCode) VALUES (?, ?, 'JO', ?, ?, '3 OAK ST', 'NEWARK', 'NJ', '07102')";
        db->Execute(employees, {Value(300), Value(17), Value("DOE"), Value("123456789")});
        db->Execute(employees, {Value(301), Value(17), Value("ROE"), Value("223456789")});
        db->Execute(employees, {Value(400), Value(18), Value("POE"), Value("323456789")});
        // Seventeen placeholders: the two numbers, six federal amounts, three code and amount
        // pairs, the allocated tips, then the state wages and state tax after the two fixed state
        // columns.
        const char* w2 = "INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages, FITWH, SSWages, SSTax, MedicareWages, "
                         "MedicareTax, Box13Desc1, Box13Amt1, Box13Desc2, Box13Amt2, Box13Desc3, Box13Amt3, AllocatedTips, "
                         "Box16AState, Box16A_STID, Box17A, Box18A) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                         "'NJ', '987654321000', ?, ?)";
        // The 120.00 of allocated tips give this W-2 an RO record; its codes D, DD and W belong to
        // the RW record. The other two W-2s have neither tips nor codes and so get no RO.
        db->Execute(w2, {Value(17), Value(300), money("50000"), money("6000"), money("50000"), money("3100"),
                         money("50000"), money("725"), Value("D "), money("2000"), Value("DD"), money("4000"),
                         Value("W "), money("500"), money("120"), money("50000"), money("1500")});
        db->Execute(w2, {Value(17), Value(301), money("20000"), money("2000"), money("20000"), money("1240"),
                         money("20000"), money("290"), Value(""), money("0"), Value(""), money("0"), Value(""),
                         money("0"), money("0"), money("20000"), money("600")});
        db->Execute(w2, {Value(18), Value(400), money("30000"), money("3000"), money("30000"), money("1860"),
                         money("30000"), money("435"), Value(""), money("0"), Value(""), money("0"), Value(""),
                         money("0"), money("0"), money("30000"), money("900")});
    }
    // The folder is made in upper case while the user types "efile" further down; the report is
    // read from EFILE, so both spellings must reach the same folder.
    QDir(cwd.path()).mkdir("EFILE");
    std::vector<print::PrintJob> summaries;
    // The sink holds a reference to summaries, so it has to be taken out again before the vector
    // goes out of scope.
    print::PrintOutput::setCaptureSink([&](const print::PrintJob& j) { summaries.push_back(j); });
    // The installed service owns the object; this plain pointer is for reading the log and
    // changing answers, and is good until the previous service is put back.
    auto* answers = new RoadDialogs;
    auto previous = ui::installDialogService(std::unique_ptr<ui::DialogService>(answers));
    app::registerScreens();

    auto& employerScreen = ui::Forms::get<w2::frmEmployersDE>();
    employerScreen.Show();
    test::settleEvents();
    employerScreen.Command1.Press();
    test::settleEvents();
    auto* m = ui::Forms::find<w2::Magnet1W2>();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->isVisible());
    EXPECT_TRUE(employerScreen.isVisible()) << "the employer screen stays open";
    ASSERT_EQ(m->List1.ListCount(), 2);

    m->mskSubmitterName.setText("TAX HELP LLC");
    m->mskSubmitterEIN.setText("123456789");
    m->mskSubmitterAddress.setText("1 MAIN ST");
    m->mskSubmitterCity.setText("NEWARK");
    m->mskState.setText("NJ");
    m->mskZipCode.setText("07101");
    m->mskSubmitterPIN.setText("PIN12345");
    m->mskContactName.setText("PAT LEE");
    m->mskContactPhone.setText("9735551212");
    m->mskContactEmail.setText("pat@example.com");
    m->mskOutputDrive.setText("efile");
    m->Command4.Press();  // Select All
    ASSERT_EQ(m->List2.ListCount(), 2);

    // Federal filing: all departments, federal.
    m->cmdPrepare.Press();
    EXPECT_EQ(m->mskOutputDrive.ClipText(), "efile" + QString(QDir::separator()))
        << "the folder keeps its letter case and is shown with its closing separator";
    const QByteArray federal = cwd.read("EFILE/W2REPORT.TXT");
    ASSERT_FALSE(federal.isEmpty()) << answers->shown.join('\n').toStdString();
    QList<QByteArray> lines = federal.split('\n');
    // The file ends with a line feed, so the split leaves an empty last piece that would fail the
    // length check.
    lines.removeLast();
    QStringList ids;
    for (const QByteArray& l : lines) {
        EXPECT_EQ(l.size(), 513) << "512 characters and CR LF";
        EXPECT_TRUE(l.endsWith('\r'));
        ids << QString::fromLatin1(l.left(2));
    }
    // The first employer has RE, then RW with RO, a plain RW, RT and RU. The second has no RO and
    // therefore no RU after its RT.
    EXPECT_EQ(ids.join(','), "RA,RE,RW,RO,RW,RT,RU,RE,RW,RT,RF");
    EXPECT_EQ(lines[0].mid(2, 9), "123456789");
    EXPECT_EQ(lines[0].mid(11, 8), "PIN12345");
    // Positions 8 to 16 of the RF record count the RW records of the whole file: two of the first
    // employer and one of the second.
    EXPECT_EQ(lines[10].mid(7, 9), "000000003");
    // No printer here: the run's summary pages make one PDF document.
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_EQ(summaries[0].pages.size(), 2u) << "a page per employer";
    EXPECT_TRUE(answers->shown.last().startsWith("Reminder to upload your file|"));

    // New Jersey state filing: the employer questions, then the W-3NJ return beside the state file.
    answers->shown.clear();
    answers->byTitle["Type of Filing Federal or State"] = ui::mb::No;
    answers->byTitle["Is this a Real Filing or a Test Filing?"] = ui::mb::No;
    // The texts are taken in turn, so NJ has to stand first, ahead of the two twelve-digit
    // numbers.
    answers->typed = {"NJ", "987654321000", "222333444000"};
    m->cmdPrepare.Press();
    EXPECT_TRUE(answers->shown.last().startsWith("Reminder to upload your file|")) << answers->shown.join('\n').toStdString();
    QStringList stateIds;
    for (const QByteArray& l : cwd.read("EFILE/W2REPORT.TXT").split('\n'))
        if (!l.isEmpty()) stateIds << QString::fromLatin1(l.left(2));
    // The state filing puts an RS after the records of each W-2: RW, RO, RS for the one with tips
    // and RW, RS for the other two.
    EXPECT_EQ(stateIds.join(','), "RA,RE,RW,RO,RS,RW,RS,RT,RU,RE,RW,RS,RT,RF");
    const QByteArray w3nj = cwd.read("EFILE/W3NJ.txt");
    EXPECT_EQ(w3nj.count("\r\n"), 2) << "one W-3NJ record per employer";
    // The list still holds the federal run's job, so the second run adds exactly one.
    ASSERT_EQ(summaries.size(), 2u);
    EXPECT_EQ(summaries[1].pages.size(), 2u);

    m->cmdClose.Press();
    test::settleEvents();
    // The form is gone once the events have settled, so m must not be used from here on.
    EXPECT_EQ(ui::Forms::find<w2::Magnet1W2>(), nullptr);
    EXPECT_FALSE(cwd.read("W2Input.txt").contains("PIN12345"));
    ui::Forms::unloadAll();
    test::settleEvents();
    // Unloading the screens comes first, while the sink and the scripted answers are still in
    // place; then both are taken back so that later tests do not meet them.
    print::PrintOutput::setCaptureSink({});
    ui::installDialogService(std::move(previous));
}

}  // namespace
