#pragma once
// The software vendor block of the 1099 transmitter record: the identity of
// the vendor the software was bought from, kept as program settings in
// "FireVendor.txt" in the program folder, one value a line in the order of
// the fields below, read as UTF-8. A vendor outside the United States leaves
// the state line blank, writes its city, province and country in the city
// line and its postal code as it is written there.
//
// Without the file (or with a file of blank lines) there are no vendor
// settings: the transmitter record then says the software was made in-house
// ("I") and leaves the block blank. With settings, the record says "V" and
// carries the block, whose every field but the e-mail is required and must be
// what the IRS reads there; a file with a blank or unreadable field is
// refused before anything is written.
#include <QString>
#include <QStringList>
#include <optional>

namespace tw::filing {

// What is wrong with one line of the settings file.
struct VendorProblem {
    int line = 0;      // 1-based line of the file
    QString caption;   // the field, as the transmitter record names it
    QString value;     // the line as read
    QString rule;      // what the field must be
    bool missing = false;
};

struct FireVendor {
    QString name;           // up to 40
    QString mailingAddress; // up to 40
    QString city;           // up to 40
    QString state;          // 2 letters
    QString zip;            // 5 or 9 digits
    QString contactName;    // up to 40
    QString contactPhone;   // up to 15 digits
    QString contactEmail;   // up to 50; written in no record

    // True when the file gave any value at all.
    bool isSet() const;
    // A vendor outside the United States: its state line is blank. Its city
    // line holds the city, province and country, its postal code (which it
    // may lack) stands as given, and the transmitter record marks it a
    // foreign entity.
    bool foreign() const;
    // The first field left blank or not as the record takes it, in the order
    // of the file's lines; nothing when the settings can be filed.
    std::optional<VendorProblem> firstProblem() const;
};

// What a stop says of a settings line that cannot be filed: the file (its
// words and its path), the line, the field, the value and the rule:
// "The software vendor settings file /p/FireVendor.txt, line 4, Vendor State
// "Mass": a state is its two-letter abbreviation, such as MA."
QString vendorLineText(const QString& fileWords, const QString& path, const VendorProblem& p);

// The first `count` lines of a settings file of the program folder, each
// without its line end and surrounding blanks, read as UTF-8 with a byte
// order mark in front passed over (as editors on Windows save them); fewer
// when the file is shorter, none when it cannot be read.
// A file that is no settings file (a folder, a file longer than one can be)
// gives no line, with `refusal` saying why.
QStringList settingsFileLines(const QString& path, int count, QString* refusal = nullptr);

QString fireVendorFileName();
// The full path the settings are read from (the file's own letter case when
// it exists).
QString fireVendorFilePath();
// No settings when the file is none, with `refusal` set for a name where a
// folder or a file longer than a settings file stands.
FireVendor fireVendorSettings(QString* refusal = nullptr);

}  // namespace tw::filing
