#pragma once
// The states a W-2 state filing can be made for, with their EFW2 state codes,
// and the names of the files a filing run writes into its output folder.
#include <QDateTime>
#include <QString>
#include <vector>

namespace tw::w2::efile {

struct StateCode {
    QString abbreviation;  // upper case, "CT"
    QString code;          // two digits, "09"
};

// The forty states and the District of Columbia entry that can be filed.
const std::vector<StateCode>& stateCodeTable();
// The EFW2 state code of an upper-case abbreviation; empty when the state
// cannot be filed.
QString efw2StateCode(const QString& abbreviation);

// How the main output file of a filing is named.
enum class MainFileRule {
    Connecticut,    // "cttax" + year + ".txt"
    StateReport,    // "W2Report.txt" (created as "W2REPORT.txt")
    Iowa,           // "IAW2-" + BEN + "-" + yyyymmddhhmm + ".txt"
    Oklahoma,       // "W2_001_" + EIN + "_" + year + ".txt"
    SouthCarolina,  // "W2Report" + last two digits of the year + ".txt"
    Federal,        // "W2Report.TXT" (created as "W2REPORT.TXT"); also the other states
};

// The rule for a federal filing (empty state code) or a state filing.
MainFileRule mainFileRule(const QString& stateCode);

// What names one run's main output file.
struct MainFileNaming {
    QString stateCode;       // empty in a federal filing
    QString taxYear;         // as chosen on the screen, "2022"
    QString submitterEin;    // nine digits
    QString transmitterBen;  // Iowa only
    QDateTime now;           // Iowa only
};

// The name the messages show and an existing file is looked for under
// (matched without regard to letter case).
QString mainFileName(const MainFileNaming& n);
// The name a new file is created under when none existed.
QString mainFileCreatedName(const MainFileNaming& n);

// The add-on file of a state filing, beside the main output file: "CTW3.csv",
// "W3NJ.txt", "NC3RETURN.txt" or "WH434.txt"; empty for other states.
QString addOnFileName(const QString& stateAbbreviation, const QString& stateCode);

// The first line of an Illinois state file (512 characters, no line end).
QString illinoisHeaderLine();

}  // namespace tw::w2::efile
