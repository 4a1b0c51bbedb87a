// The field-table engine and the run's file set, on their own: a record of
// the FIRE length built from a table with a shifted block and a variant, the
// signed amounts, and a file set that commits all its files or leaves the
// folder as it was; and every record layout the program files with.
#include "f1099/efile/FireRecords.h"
#include "filing/OutputFiles.h"
#include "filing/RecordLayout.h"
#include "filing/StateReturns.h"
#include "platform/core/VbError.h"
#include "support/RefusingDisk.h"
#include "support/TempFolder.h"
#include "support/UnwritableFolder.h"
#include "w2/efile/FederalRecords.h"
#include "w2/efile/StateRecords.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>

using namespace tw;
using namespace tw::filing;
using layout::FieldValue;
using K = layout::Kind;

namespace {

struct Payee {
    QString name;
    QString tin;
    Currency amount;
};

const layout::Layout<Payee> kName = {
    {0, 10, K::Text, "name", [](const Payee& p) -> FieldValue { return p.name; }},
};

layout::Layout<Payee> payeeRecord() {
    layout::Layout<Payee> l = {
        {1, 1, K::Literal, "record type", nullptr, "B"},
        {2, 9, K::DigitsOnly, "TIN", [](const Payee& p) -> FieldValue { return p.tin; }},
        {11, 12, K::SignedMoney, "payment amount", [](const Payee& p) -> FieldValue { return p.amount; }},
        {740, 9, K::Zeros, "reserved"},
    };
    for (int block : {30, 50}) l = layout::joined(l, layout::shifted(kName, block));
    return l;
}

TEST(RecordLayout, WritesATableOntoARecordOfTheFireLength) {
    const QString r = layout::record("B", FireRecordLength, payeeRecord(), Payee{" ann lee ", "123456789", Currency::parse("-5")});
    ASSERT_EQ(r.size(), 748);
    EXPECT_EQ(r.left(22), "B123456789-00000000500");
    EXPECT_EQ(r.mid(29, 10), "ANN LEE   ") << "the block moved to 30";
    EXPECT_EQ(r.mid(49, 10), "ANN LEE   ") << "and to 50";
    EXPECT_EQ(r.right(9), "000000000");

    // A variant: the second name block left blank, the amount unsigned.
    const auto variant = layout::changed(
        payeeRecord(), layout::Layout<Payee>{{50, 10, K::Blank, "second name"},
                                             {11, 12, K::Money, "payment amount",
                                              [](const Payee& p) -> FieldValue { return p.amount; }}});
    const QString v = layout::record("B", FireRecordLength, variant, Payee{"ANN", "123456789", Currency::parse("7.5")});
    EXPECT_EQ(v.mid(10, 12), "000000000750");
    EXPECT_EQ(v.mid(49, 10), QString(10, ' '));
    EXPECT_THROW(layout::record("B", FireRecordLength, variant, Payee{"ANN", "123456789", Currency::parse("-1")}),
                 FieldError);
}

TEST(RecordLayout, SignedAmountsKeepTheSignInFrontAndRefuseWhatDoesNotFit) {
    const struct {
        const char* amount;
        const char* expected;  // empty: refused
    } cases[] = {
        {"1234.56", "000123456"}, {"-1234.56", "-00123456"}, {"-0.004", "000000000"},
        {"9999999.99", "999999999"}, {"-999999.99", "-99999999"}, {"-1000000.00", ""},
    };
    for (const auto& c : cases) {
        FixedRecord r("C", 9);
        if (*c.expected) {
            EXPECT_EQ(r.signedMoney(1, 9, Currency::parse(c.amount), "total").str(), QString(c.expected)) << c.amount;
        } else {
            EXPECT_THROW(r.signedMoney(1, 9, Currency::parse(c.amount), "total"), FieldError) << c.amount;
            EXPECT_EQ(r.str(), QString(9, ' '));
        }
    }
}

// Every record layout of both sides, each variant as it is written (the
// parts written one after the other together): its fields, taken in the
// order of their starts, stand one after another without overlapping, none
// empty and none past the record's end. The positions between fields are
// left blank by the record itself.
TEST(RecordLayout, EveryFiledRecordsFieldsStandInOrderWithoutOverlapping) {
    const std::vector<layout::RecordPlaces> sides[] = {
        w2::efile::federalRecordPlaces(),
        w2::efile::stateRecordPlaces(),
        f1099::efile::fireRecordPlaces(),
        stateReturnPlaces(),
    };
    for (const auto& records : sides) {
        ASSERT_FALSE(records.empty());
        for (const layout::RecordPlaces& r : records) {
            SCOPED_TRACE(r.record.toStdString());
            ASSERT_FALSE(r.fields.empty());
            std::vector<layout::FieldPlace> fields = r.fields;
            std::stable_sort(fields.begin(), fields.end(),
                             [](const layout::FieldPlace& a, const layout::FieldPlace& b) { return a.start < b.start; });
            int end = 0;
            QString previous = QStringLiteral("the record's start");
            for (const layout::FieldPlace& f : fields) {
                const std::string name = f.name.toStdString();
                EXPECT_GT(f.width, 0) << name;
                EXPECT_GT(f.start, end) << name << " at " << f.start << " overlaps " << previous.toStdString()
                                        << ", which ends at " << end;
                EXPECT_LE(f.start + f.width - 1, r.length) << name << " ends past the record";
                if (f.start + f.width - 1 > end) {
                    end = f.start + f.width - 1;
                    previous = f.name;
                }
            }
        }
    }
}

TEST(OutputFileSet, CommitsEveryFileOrLeavesTheFolderAsItWas) {
    test::TempFolder folder;
    folder.write("MAIN.TXT", "EARLIER");
    const auto files = [&] { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); };
    {
        OutputFileSet set;
        set.open(folder.file("MAIN.TXT")).line("NEW");
        set.open(folder.file("ADDON.TXT")).line("RETURN", false);
        EXPECT_EQ(folder.read("MAIN.TXT"), "EARLIER") << "nothing takes its name before the commit";
    }  // a run that stops drops its set
    EXPECT_EQ(files(), QStringList{"MAIN.TXT"});
    EXPECT_EQ(folder.read("MAIN.TXT"), "EARLIER");

    OutputFileSet set;
    set.open(folder.file("MAIN.TXT")).line("NEW");
    set.open(folder.file("ADDON.TXT")).line("RETURN", false);
    EXPECT_EQ(set.commit(), (QStringList{folder.file("MAIN.TXT"), folder.file("ADDON.TXT")}));
    EXPECT_EQ(files(), (QStringList{"ADDON.TXT", "MAIN.TXT"}));
    EXPECT_EQ(folder.read("MAIN.TXT"), "NEW\r\n");
    EXPECT_EQ(folder.read("ADDON.TXT"), "RETURN");

    try {
        set.open(folder.file("NO/SUCH/FOLDER.TXT"));
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), err::PathFileAccess);
    }
}

// A long file reaches the disk in whole pieces that end at multiples of
// their size in the file, and a record written again (the payer's record,
// once its payees are counted) lands where it stood: in the part the file
// holds already, in the part still gathered, or across the two.
TEST(OutputFileSet, ALongFileGoesOutInWholePiecesAndARecordWrittenAgainLandsInPlace) {
    test::TempFolder folder;
    const auto record = [](char c) { return QString(512, QLatin1Char(c)); };
    QByteArray expected;
    OutputFile file(folder.file("W2REPORT"));
    std::vector<qint64> at;
    for (int i = 0; i < 300; ++i) {
        at.push_back(file.position());
        file.line(record('A' + i % 26));
        expected += record('A' + i % 26).toLatin1() + "\r\n";
    }
    // Record 127 runs across the end of the first piece (65,278 to 65,792).
    for (const int i : {0, 127, 299}) {
        file.rewrite(at[size_t(i)], record('0' + i % 10));
        expected.replace(at[size_t(i)], 512, record('0' + i % 10).toLatin1());
    }
    EXPECT_THROW(file.rewrite(file.position() - 100, record('X')), VbError) << "past the end of what was written";
    const QStringList unfinished = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(unfinished.size(), 1);
    EXPECT_EQ(QFileInfo(folder.file(unfinished[0])).size(), 2 * FilePieceBytes) << "two whole pieces handed over";
    file.commit();
    EXPECT_EQ(folder.read("W2REPORT"), expected);
}

// A file refused at the moment it takes its name (here its folder stopped
// taking files after the run began): the message says so in plain words,
// and that an earlier file of the name was kept, or that none was made.
TEST(OutputFileSet, AFileThatCannotTakeItsNameSaysWhatWasKept) {
    for (const bool earlier : {true, false}) {
        SCOPED_TRACE(earlier ? "an earlier file" : "no earlier file");
        test::TempFolder folder;
        if (earlier) folder.write("irstax.001", "EARLIER");
        OutputFile file(folder.file("irstax.001"));
        file.line("NEW");
        file.finishWriting();
        test::UnwritableFolder locked(folder.path());
        if (!locked.active()) GTEST_SKIP() << "no way to make a folder unwritable here";
        const QString shown = QDir::toNativeSeparators(folder.file("irstax.001"));
        try {
            file.commit();
            FAIL() << "committed";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), err::PathFileAccess);
            EXPECT_FALSE(e.description().contains("Unknown error")) << e.description().toStdString();
            EXPECT_TRUE(e.description().startsWith("The file " + shown + " could not be saved: the disk or device "
                                                   "refused to write it"))
                << e.description().toStdString();
            EXPECT_TRUE(e.description().endsWith(earlier ? "The earlier file " + shown + " was kept as it was."
                                                         : "No file " + shown + " was made."))
                << e.description().toStdString();
        }
        EXPECT_EQ(folder.read("irstax.001"), earlier ? "EARLIER" : "");
    }
}

// The disk or device refuses a write of the file (one in the middle of a long
// file, or the last one as the set commits) or the sync of its commit: the
// error says so in plain words with what was kept, the earlier file or that
// none was made, and the folder holds what it held before.
TEST(OutputFileSet, AWriteOrSyncTheDiskRefusesSaysWhatWasKept) {
    using At = test::RefusingDisk::At;
    const struct {
        const char* what;
        At at;
        int records;  // of 514 bytes: 300 reach the disk in pieces as they are written
        bool earlier;
    } cases[] = {
        {"a write in the middle of a long file", At::Write, 300, true},
        {"the last write, as the set commits", At::Write, 3, true},
        {"the sync of the commit", At::Sync, 3, true},
        {"a write, with no earlier file", At::Write, 300, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        if (c.earlier) folder.write("W2REPORT.TXT", "EARLIER");
        const QString shown = QDir::toNativeSeparators(folder.file("W2REPORT.TXT"));
        QString told;
        {
            test::RefusingDisk disk(c.at);
            try {
                OutputFileSet set;
                OutputFile& file = set.open(folder.file("W2REPORT.TXT"));
                for (int i = 0; i < c.records; ++i) file.line(QString(512, QLatin1Char('A' + i % 26)));
                set.commit();
                ADD_FAILURE() << "committed";
            } catch (const VbError& e) {
                EXPECT_EQ(e.number(), err::PathFileAccess);
                told = e.description();
            }
        }
        EXPECT_EQ(told.toStdString(),
                  ("The file " + shown + " could not be saved: the disk or device refused to write it (" +
                   test::RefusingDisk::words() + "). " +
                   (c.earlier ? "The earlier file " + shown + " was kept as it was." : "No file " + shown + " was made."))
                      .toStdString());
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  c.earlier ? QStringList{"W2REPORT.TXT"} : QStringList{});
        EXPECT_EQ(folder.read("W2REPORT.TXT"), c.earlier ? "EARLIER" : "");
    }
}

// A run of two files (a federal file and its state return) whose second
// cannot take its name after the first did: the message names the file
// already saved beside what became of the second.
TEST(OutputFileSet, ASecondFileThatCannotTakeItsNameNamesTheFileSavedBefore) {
    test::TempFolder first, second;
    OutputFileSet set;
    set.open(first.file("W2REPORT")).line("FEDERAL");
    set.open(second.file("STATE.TXT")).line("STATE");
    test::UnwritableFolder locked(second.path());
    if (!locked.active()) GTEST_SKIP() << "no way to make a folder unwritable here";
    try {
        set.commit();
        FAIL() << "committed";
    } catch (const VbError& e) {
        EXPECT_TRUE(e.description().contains("No file " + QDir::toNativeSeparators(second.file("STATE.TXT")) + " was made."))
            << e.description().toStdString();
        EXPECT_TRUE(e.description().endsWith("The run's file " + QDir::toNativeSeparators(first.file("W2REPORT")) +
                                             " had been saved already."))
            << e.description().toStdString();
    }
    EXPECT_EQ(first.read("W2REPORT"), "FEDERAL\r\n");
}

}  // namespace
