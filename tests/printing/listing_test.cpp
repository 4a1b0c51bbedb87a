// The listing runner on a small design: two-item blocks, two a page.
#include "printing/Listing.h"

#include "app/ProgramFolder.h"
#include "platform/db/Database.h"
#include "platform/print/DMWin.h"
#include "platform/print/PrintOutput.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::printing;
namespace mb = tw::ui::mb;

namespace {

class ListingScreen : public ui::Form {
public:
    ListingScreen() : ui::Form(QStringLiteral("ListingScreen")) {}
    print::DMWin DMWin1{this, QStringLiteral("DMWin1")};
    ui::OptionButton Option1{this, QStringLiteral("Option1")};
    ui::OptionButton Option2{this, QStringLiteral("Option2")};
    ui::DataControl Data1{this, QStringLiteral("Data1")};
};

class ListingRunner : public ::testing::Test {
protected:
    void SetUp() override {
        app::prepareProgramFolder(folder.path());
        oldSink_ = print::PrintOutput::captureSink();
        print::PrintOutput::setCaptureSink([this](const print::PrintJob& j) { jobs.push_back(j); });
        screen.Data1.setDatabaseName(folder.file("db1099.mdb"));
        database = db::DBEngine::OpenDatabase(folder.file("db1099.mdb"));
        run.orders = {{&screen.Option1, QStringLiteral("In Name Order"), QStringLiteral(" ORDER BY [PayerName1]")},
                      {&screen.Option2, QStringLiteral("In Order of Entry"), QStringLiteral(" ORDER BY [PayerNo]")}};
        run.orderMissingText = QStringLiteral("Please specify the order");
        run.orderMissingTitle = QStringLiteral("Report Order Selection Error");
        run.select = QStringLiteral("SELECT * FROM [Payers]");
        ListingDesign& d = run.design;
        d.jobTitle = QStringLiteral("Print Test Listing");
        d.header = {4.5,
                    {{0.5, 0.7, listing::today()},
                     {7.4, 0.7, listing::pageLabel(QStringLiteral("Pg: "))},
                     {Centred, 0.9, listing::orderLine()}}};
        d.closingHeader = {3.5, {{7.5, 0.6, listing::pageLabel(QStringLiteral("Pg:"))}}};
        d.block = {{0.9, 1.6, listing::rightTrimmed(QStringLiteral("PayerName1"))}, {2.2, 1.8, {}}};
        d.blockHeight = 1.4;
        d.blocksPerPage = 2;
        d.totalText = QStringLiteral("Total = ");
        d.totalTail = QStringLiteral(" *");
        d.printError = [this](const VbError& e, int fieldNo, const ListingRow&) {
            errors << QStringLiteral("%1 at %2").arg(e.number()).arg(fieldNo);
        };
    }
    void TearDown() override { print::PrintOutput::setCaptureSink(oldSink_); }

    void payers(std::initializer_list<const char*> names) {
        int no = 1;
        for (const char* n : names)
            database->Execute("INSERT INTO Payers (PayerNo, PayerName1) VALUES (?, ?)", {Value(qint64(no++)), Value(n)});
    }
    bool print() { return printListing(screen.DMWin1, screen.Data1, run); }
    static QStringList texts(const print::PrintPage& page) {
        QStringList out;
        for (const auto& it : page.items) out << it.text;
        return out;
    }

    test::TempProgramFolder folder;
    test::TempCurrentFolder cwd;
    std::unique_ptr<db::Database> database;
    ListingScreen screen;
    ListingRun run;
    std::vector<print::PrintJob> jobs;
    QStringList errors;

private:
    print::PrintOutput::CaptureSink oldSink_;
};

TEST_F(ListingRunner, BlocksPageBreaksAndTheTotalLine) {
    payers({"CHARLIE", "ALPHA", "BRAVO"});
    screen.Option1.setValue(true);
    ASSERT_TRUE(print());
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintJob& job = jobs[0];
    EXPECT_EQ(job.title, "Print Test Listing");
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].name, "Page 1");
    EXPECT_EQ(job.pages[1].name, "Page 2");
    EXPECT_TRUE(job.pages[0].templateFile.endsWith("\\W2_2UP98.TFL"));
    const QString today = QDate::currentDate().toString(QStringLiteral("M/d/yyyy"));
    EXPECT_EQ(texts(job.pages[0]), QStringList({today, "Pg: 1", "In Name Order", "ALPHA", " ", "BRAVO", " "}));
    // The order line centred: (8.5 - 13 / 10) / 2.
    EXPECT_DOUBLE_EQ(job.pages[0].items[2].left, 3.6);
    EXPECT_DOUBLE_EQ(job.pages[0].items[5].top, 1.6 + 1.4);
    EXPECT_DOUBLE_EQ(job.pages[0].items[6].left, 2.2);
    for (const auto& it : job.pages[0].items) {
        EXPECT_EQ(it.fontName, "Courier New");
        EXPECT_EQ(it.fontSize, 12);
        EXPECT_EQ(it.width, 4.5);
    }
    // The last page holds one block under the regular header and the total below it.
    EXPECT_EQ(texts(job.pages[1]), QStringList({today, "Pg: 2", "In Name Order", "CHARLIE", " ", "Total = 3 *"}));
    EXPECT_DOUBLE_EQ(job.pages[1].items.back().left, 0.9);
    EXPECT_DOUBLE_EQ(job.pages[1].items.back().top, 3.0);
    EXPECT_EQ(screen.Data1.Recordset().AbsolutePosition(), 0) << "back on the first row";
    EXPECT_EQ(ui::Screen::MousePointer(), ui::pointer::Default);
}

TEST_F(ListingRunner, AFullLastPageGivesTheTotalAPageOfItsOwnUnderTheClosingHeader) {
    payers({"BRAVO", "ALPHA"});
    screen.Option2.setValue(true);
    ASSERT_TRUE(print());
    const print::PrintJob& job = jobs[0];
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(texts(job.pages[0]).mid(2), QStringList({"In Order of Entry", "BRAVO", " ", "ALPHA", " "}));
    EXPECT_EQ(texts(job.pages[1]), QStringList({"Pg:2", "Total = 2 *"}));
    EXPECT_EQ(job.pages[1].items[0].width, 3.5);
    EXPECT_DOUBLE_EQ(job.pages[1].items[1].top, 1.6);
    // A second run starts again at page 1 with a count of 0.
    ASSERT_TRUE(print());
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[1], jobs[0]);
}

TEST_F(ListingRunner, ColumnWithoutAValueReadsAsEmptyText) {
    payers({"ALPHA"});
    database->Execute("INSERT INTO Payers (PayerNo, PayerName1) VALUES (2, NULL)");
    screen.Option2.setValue(true);
    ASSERT_TRUE(print());
    EXPECT_EQ(texts(jobs[0].pages[0]).mid(3), QStringList({"ALPHA", " ", " ", " "}));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ListingRunner, RunsThatEndWithoutPrinting) {
    test::ScriptedDialogs d;
    // No order chosen.
    d.message("Please specify the order", mb::OK, "Report Order Selection Error");
    EXPECT_FALSE(print());
    EXPECT_EQ(d.lastMessage.style, mb::OKOnly | mb::Critical);
    EXPECT_TRUE(screen.Data1.RecordSource().isEmpty()) << "nothing was opened";

    // No row at all.
    screen.Option1.setValue(true);
    d.message("There is no current record.", mb::OK);
    EXPECT_FALSE(print());
    EXPECT_EQ(ui::Screen::MousePointer(), ui::pointer::Default);

    // A required answer cancelled before the job.
    payers({"ALPHA"});
    int asked = 0;
    run.beforeJob = [&asked] {
        ++asked;
        return false;
    };
    EXPECT_FALSE(print());
    EXPECT_EQ(asked, 1);

    // An error within a block: the print error message with the field number in hand.
    run.beforeJob = {};
    run.design.block[1].text = [](const ListingRow&) -> Value { VbError::raise(err::Overflow); };
    EXPECT_FALSE(print());
    EXPECT_EQ(errors, QStringList({"6 at 2"}));
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(ui::Screen::MousePointer(), ui::pointer::Default);
}

TEST_F(ListingRunner, AListingOfMoreThan32767RowsCountsThemAll) {
    database->connection().exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32768) "
        "INSERT INTO Payers (PayerNo, PayerName1) SELECT i, printf('P%05d', i) FROM n"));
    size_t pages = 0;
    print::PrintPage lastPage;
    print::PrintOutput::setCaptureSink([&](const print::PrintJob& j) {
        pages = j.pages.size();
        lastPage = j.pages.back();
    });
    screen.Option2.setValue(true);
    ASSERT_TRUE(print());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
    // Two blocks a page: 16,384 full pages, then the total on a page of its own.
    EXPECT_EQ(pages, 16385u);
    EXPECT_EQ(texts(lastPage), QStringList({"Pg:16385", "Total = 32768 *"}));
}

TEST_F(ListingRunner, EndOfRecordsTrapResumesOrEnds) {
    payers({"ALPHA", "BRAVO", "CHARLIE"});
    screen.Option2.setValue(true);
    // The second row's item meets the end of the records.
    run.design.block[1].text = [](const ListingRow& r) -> Value {
        if (r.text(QStringLiteral("PayerName1")) == QLatin1String("BRAVO")) VbError::raise(err::NoCurrentRecord);
        return Value();
    };
    ASSERT_TRUE(print());
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    EXPECT_EQ(texts(jobs[0].pages[0]).mid(3), QStringList({"ALPHA", " ", "BRAVO", "Total = 1 *"}));

    test::ScriptedDialogs d;
    run.design.endOfRecords = EndOfRecords::End;
    run.design.endOfRecordsMessage = QStringLiteral("There is no current record.");
    d.message("There is no current record.", mb::OK);
    EXPECT_FALSE(print());
    EXPECT_EQ(jobs.size(), 1u);
}

}  // namespace
