// The W-2 filing screen's settings file and the state code table with the
// names of the files a filing writes.
#include "support/TempFolder.h"
#include "w2/efile/FederalRecords.h"
#include "w2/efile/FilingSettings.h"
#include "filing/StateTable.h"

#include <gtest/gtest.h>
#include <algorithm>

using namespace tw;
using namespace tw::w2::efile;
using namespace tw::filing;

namespace {

// Checks that submitter settings survive the trip to disk and back, and that state codes lead to
// the right output file names. A record leaves through writeSettingsFile and returns through
// readSettingsFileLines, which splits the bytes, and parseSettingsLines, which gives each line its
// meaning by position alone. The settings tests start from this one record, whose foreign address,
// e-mail choice and service bureau kind differ from the defaults, so a value that was read can be
// told from one that was filled in. The state table tests use fixed inputs and touch no disk.
SubmitterSettings sample() {
    SubmitterSettings s;
    s.name = "TAX HELP LLC";
    s.ein = "123456789";
    s.usAddress = false;
    s.suite = "STE 4";
    s.address = "1 MAIN ST";
    s.city = "HARTFORD";
    s.state = "CT";
    s.zipCode = "06101";
    s.zipExtension = "1234";
    s.foreignProvince = "ONTARIO";
    s.foreignPostalCode = "K1A0B1";
    s.pin = "SECRET12";
    s.countryCode = "CA";
    s.contactName = "PAT LEE";
    s.contactPhone = "(860)555-1212";
    s.contactFax = "";
    s.contactEmail = "pat@example.com";
    s.viaEmail = true;
    s.kind = SubmitterKind::ServiceBureau;
    return s;
}

TEST(FilingSettings, WritesNineteenCrLfLinesWithThePinLineEmptyAndReadsThemBack) {
    test::TempCurrentFolder cwd;
    const QString path = cwd.file(settingsFileName());
    ASSERT_EQ(writeSettingsFile(path, sample()), OwnFileWrite::Written);
    const QByteArray bytes = cwd.read(settingsFileName());
    EXPECT_EQ(bytes.count("\r\n"), 19);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Splitting at the line feed leaves the carriage return on each piece, so an empty line shows
    // up as "\r". Indexes count from zero: lines[11] is the file's twelfth line.
    const QList<QByteArray> lines = bytes.split('\n');
    EXPECT_EQ(lines[2], "ForeignAddress\r");
    EXPECT_EQ(lines[11], "\r") << "the PIN is not kept";
    EXPECT_FALSE(bytes.contains("SECRET12"));
    EXPECT_EQ(lines[15], "\r") << "an empty field gives an empty line";
    EXPECT_EQ(lines[17], "viaEmail\r");
    EXPECT_EQ(lines[18], "B\r");

    const SubmitterSettings back = parseSettingsLines(*readSettingsFileLines(path));
    SubmitterSettings expected = sample();
    expected.pin.clear();
    // The records are compared through their line form, which covers the fields at once. The PIN
    // gets its own check below, so the result does not hang on how settingsLines treats it.
    EXPECT_EQ(settingsLines(back), settingsLines(expected));
    EXPECT_EQ(back.pin, "");
    EXPECT_EQ(back.countryCode, "CA");
}

TEST(FilingSettings, ReadingRulesForChoicesAndAnOlderFileWithAPin) {
    QStringList lines = settingsLines(sample());
    // A PIN is put in by hand at index 11, since the writer leaves that line empty.
    lines[11] = "OLDPIN99";
    lines[2] = "USAddress";
    struct Case {
        QString line18, line19;
        bool viaEmail;
        SubmitterKind kind;
    } cases[] = {
        {"viaEmail", "A", true, SubmitterKind::AccountingFirm},
        {"VIAEMAIL", "S", false, SubmitterKind::SelfPreparer},
        {"", "P", false, SubmitterKind::ParentCompany},
        {"x", "O", false, SubmitterKind::Other},
        {"x", "a", false, SubmitterKind::Other},
        {"x", "", false, SubmitterKind::Other},
    };
    // Both choices are matched exactly, case included: "VIAEMAIL" does not select e-mail, and "a"
    // gives Other where "A" gives AccountingFirm. An empty kind line that is present also gives
    // Other, unlike a missing one, which gives AccountingFirm.
    for (const Case& c : cases) {
        lines[17] = c.line18;
        lines[18] = c.line19;
        const SubmitterSettings s = parseSettingsLines(lines);
        EXPECT_EQ(s.viaEmail, c.viaEmail) << c.line18.toStdString();
        EXPECT_EQ(s.kind, c.kind) << c.line19.toStdString();
        EXPECT_TRUE(s.usAddress);
        // The list still holds ONTARIO at index 9; only the address choice at index 2 keeps it
        // from being read.
        EXPECT_EQ(s.foreignProvince, "") << "foreign lines are read only with a foreign address";
        EXPECT_EQ(s.pin, "OLDPIN99") << "a PIN of an older file is read";
    }
    // A line that is present but empty counts as foreign, whereas a missing line leaves the US
    // default.
    lines[2] = "";
    EXPECT_FALSE(parseSettingsLines(lines).usAddress) << "anything but USAddress is a foreign address";
    // A file that cannot be read gives no value at all, which differs from the empty list an empty
    // file gives.
    EXPECT_FALSE(readSettingsFileLines("/nonexistent/W2Input.txt").has_value());
}

// A file of fewer lines, or with lines that are not text, gives what it
// holds; every other line takes the default of a screen without the file.
TEST(FilingSettings, AShortOrDamagedFileGivesWhatItHoldsAndDefaultsForTheRest) {
    const QStringList full = settingsLines(sample());
    // Each damaged line falls back by itself, so the intact EIN and city are still read. Losing
    // index 2 restores the US default, and that in turn leaves the intact ONTARIO line unread.
    QStringList damaged = full;
    damaged[0] = QString("TAX") + QChar(0) + "HELP";
    damaged[2] = QString(QChar::ReplacementCharacter) + "ForeignAddress";
    damaged[13] = "PAT\tLEE";
    damaged[17] = "viaEmail\x1b";
    damaged[18] = QString(QChar(0x7f));
    const struct Case {
        const char* what;
        QStringList lines;
        QString name, ein, city, contactName, foreignProvince;
        bool usAddress, viaEmail;
        SubmitterKind kind;
    } cases[] = {
        {"no line", {}, "", "", "", "", "", true, false, SubmitterKind::AccountingFirm},
        {"two lines", full.mid(0, 2), "TAX HELP LLC", "123456789", "", "", "", true, false, SubmitterKind::AccountingFirm},
        {"eleven lines", full.mid(0, 11), "TAX HELP LLC", "123456789", "HARTFORD", "", "ONTARIO", false, false,
         SubmitterKind::AccountingFirm},
        {"eighteen lines", full.mid(0, 18), "TAX HELP LLC", "123456789", "HARTFORD", "PAT LEE", "ONTARIO", false, true,
         SubmitterKind::AccountingFirm},
        {"lines that are not text", damaged, "", "123456789", "HARTFORD", "", "", true, false,
         SubmitterKind::AccountingFirm},
        {"more lines than nineteen", full + QStringList{"EXTRA"}, "TAX HELP LLC", "123456789", "HARTFORD", "PAT LEE",
         "ONTARIO", false, true, SubmitterKind::ServiceBureau},
    };
    // The cut points follow the line positions. Eleven lines end at index 10, so the province at 9
    // is read but the contact name at 13 is not. Eighteen end at index 17, so e-mail is read while
    // the kind falls back from ServiceBureau to AccountingFirm.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SubmitterSettings s = parseSettingsLines(c.lines);
        EXPECT_EQ(s.name, c.name);
        EXPECT_EQ(s.ein, c.ein);
        EXPECT_EQ(s.city, c.city);
        EXPECT_EQ(s.contactName, c.contactName);
        EXPECT_EQ(s.foreignProvince, c.foreignProvince);
        EXPECT_EQ(s.usAddress, c.usAddress);
        EXPECT_EQ(s.viaEmail, c.viaEmail);
        EXPECT_EQ(s.kind, c.kind);
    }

    // The file's bytes as lines: a last line without its line end counts,
    // a file of no bytes has no line.
    test::TempCurrentFolder cwd;
    const struct {
        QByteArray bytes;
        QStringList lines;
    } files[] = {
        {"", {}},
        {"A\r\nB\r\n", {"A", "B"}},
        {"A\r\nB", {"A", "B"}},
        {"A\n\nB\n", {"A", "", "B"}},
    };
    for (const auto& f : files) {
        cwd.write(settingsFileName(), f.bytes);
        // The optional result equals a list only when it holds one, so the empty file must give an
        // empty list, not a missing value. The blank line between A and B must stay, or later
        // lines would move to other fields.
        EXPECT_EQ(readSettingsFileLines(cwd.file(settingsFileName())), f.lines) << f.bytes.toStdString();
    }
}

TEST(StateTable, CodesOfTheFilableStates) {
    // A state counts as filable when its row has a code; a null pointer marks one without.
    const auto filable = std::count_if(stateRows().begin(), stateRows().end(),
                                       [](const StateRow& r) { return r.w2.efw2Code != nullptr; });
    EXPECT_EQ(filable, 40);
    struct Case {
        const char* state;
        const char* code;
    } cases[] = {{"AL", "01"}, {"CT", "09"}, {"DC", "11"}, {"IA", "19"}, {"MD", "24"}, {"ND", "38"},
                 {"OH", "39"}, {"VT", "50"}, {"WI", "55"}, {"NY", ""},   {"ct", ""},   {"TX", ""}};
    for (const Case& c : cases) {
        const StateRow* row = stateRow(c.state);
        // A missing row and a row with no code both become "", so NY and TX pass either way. "ct"
        // shows that the lookup is case-sensitive.
        EXPECT_EQ(QString::fromLatin1(row && row->w2.efw2Code ? row->w2.efw2Code : ""), c.code) << c.state;
    }
}

TEST(StateTable, FileNamesTakeTheChosenYear) {
    // The clock is fixed in 2023 while the chosen years are 2021 and 2022, so a name built from
    // the wrong year would fail. Code 19 alone shows the time, as 202301051407.
    const QDateTime now(QDate(2023, 1, 5), QTime(14, 7));
    struct Case {
        QString code, year, name, created;
    } cases[] = {
        {"", "2022", "W2Report.TXT", "W2REPORT.TXT"},
        {"39", "2022", "W2Report.TXT", "W2REPORT.TXT"},
        {"09", "2021", "cttax2021.txt", "cttax2021.txt"},
        {"25", "2022", "W2Report.txt", "W2REPORT.txt"},
        {"19", "2022", "IAW2-12345678-202301051407.txt", "IAW2-12345678-202301051407.txt"},
        {"40", "2021", "W2_001_987654321_2021.txt", "W2_001_987654321_2021.txt"},
        {"45", "2021", "W2Report21.txt", "W2Report21.txt"},
    };
    for (const Case& c : cases) {
        // The two numbers differ so that the names reveal which one was used: code 40 takes
        // 987654321 and code 19 takes 12345678. Code 45 keeps only the last two digits of the
        // year, 2021 giving 21.
        MainFileNaming n{c.code, c.year, "987654321", "12345678", now};
        EXPECT_EQ(mainFileName(n), c.name) << c.code.toStdString();
        // The created name can differ from the plain one in case only: code 25 turns W2Report.txt
        // into W2REPORT.txt, with the extension unchanged.
        EXPECT_EQ(mainFileCreatedName(n), c.created) << c.code.toStdString();
    }
    EXPECT_EQ(addOnFileName("CT", "09"), "CTW3.csv");
    EXPECT_EQ(addOnFileName("NJ", "34"), "W3NJ.txt");
    EXPECT_EQ(addOnFileName("NC", "37"), "NC3RETURN.txt");
    EXPECT_EQ(addOnFileName("VT", "50"), "WH434.txt");
    // Having a state code does not imply an add-on file; an empty name means there is none.
    EXPECT_EQ(addOnFileName("OH", "39"), "");
    EXPECT_EQ(addOnFileName("", ""), "");
    const QString header = illinoisHeaderLine();
    EXPECT_EQ(header.size(), 512);
    EXPECT_TRUE(header.startsWith("***HEADER***ILEFW2***   "));
    // Together with the start and size checks, this shows that the 21 characters of text are
    // followed by nothing but 491 characters of white space.
    EXPECT_EQ(header.trimmed(), "***HEADER***ILEFW2***");
}

}  // namespace
