/*
 * Maps a state abbreviation to its two-digit code, and that code to the names of the files a run
 * writes. The code first selects a MainFileRule, and both main file name functions switch on that
 * rule, so a state changes its naming in one place.
 */
#include "StateTable.h"

#include "filing/ReturnEnds.h"

namespace tw::w2::efile {

const std::vector<StateCode>& stateCodeTable() {
    // Codes are text so that a leading zero survives, as in "01". The table is built once, on the
    // first call.
    static const std::vector<StateCode> table = {
        {"AL", "01"}, {"AZ", "04"}, {"AR", "05"}, {"CO", "08"}, {"CT", "09"}, {"DE", "10"}, {"DC", "11"},
        {"GA", "13"}, {"HI", "15"}, {"ID", "16"}, {"IL", "17"}, {"IN", "18"}, {"IA", "19"}, {"KS", "20"},
        {"KY", "21"}, {"LA", "22"}, {"ME", "23"}, {"MD", "24"}, {"MA", "25"}, {"MI", "26"}, {"MN", "27"},
        {"MS", "28"}, {"MO", "29"}, {"MT", "30"}, {"NE", "31"}, {"NJ", "34"}, {"NM", "35"}, {"NC", "37"},
        {"ND", "38"}, {"OH", "39"}, {"OK", "40"}, {"OR", "41"}, {"PA", "42"}, {"RI", "44"}, {"SC", "45"},
        {"UT", "49"}, {"VT", "50"}, {"VA", "51"}, {"WV", "54"}, {"WI", "55"},
    };
    return table;
}

// The match is exact, so "oh" finds nothing. An unlisted state gives an empty text, which
// mainFileRule treats as Federal.
QString efw2StateCode(const QString& abbreviation) {
    for (const StateCode& s : stateCodeTable())
        if (s.abbreviation == abbreviation) return s.code;
    return QString();
}

MainFileRule mainFileRule(const QString& stateCode) {
    if (stateCode.isEmpty()) return MainFileRule::Federal;
    if (stateCode == QLatin1String("09")) return MainFileRule::Connecticut;
    static const QStringList report = {"01", "05", "18", "25", "28", "37", "41", "49", "54", "55"};
    if (report.contains(stateCode)) return MainFileRule::StateReport;
    if (stateCode == QLatin1String("19")) return MainFileRule::Iowa;
    if (stateCode == QLatin1String("40")) return MainFileRule::Oklahoma;
    if (stateCode == QLatin1String("45")) return MainFileRule::SouthCarolina;
    // A listed state without a rule of its own also ends here, such as "39".
    return MainFileRule::Federal;
}

QString mainFileName(const MainFileNaming& n) {
    switch (mainFileRule(n.stateCode)) {
    case MainFileRule::Connecticut: return QStringLiteral("cttax") + n.taxYear + QStringLiteral(".txt");
    case MainFileRule::StateReport: return QStringLiteral("W2Report.txt");
    case MainFileRule::Iowa:
        // MM is the month and mm the minutes: 5 January 2023, 14:07 gives 202301051407.
        return QStringLiteral("IAW2-") + n.transmitterBen + '-' + n.now.toString(QStringLiteral("yyyyMMddHHmm")) +
               QStringLiteral(".txt");
    case MainFileRule::Oklahoma:
        return QStringLiteral("W2_001_") + n.submitterEin + '_' + n.taxYear + QStringLiteral(".txt");
    // Only the last two digits of the year are used: 2022 gives W2Report22.txt.
    case MainFileRule::SouthCarolina: return QStringLiteral("W2Report") + n.taxYear.right(2) + QStringLiteral(".txt");
    case MainFileRule::Federal: break;
    }
    return QStringLiteral("W2Report.TXT");
}

QString mainFileCreatedName(const MainFileNaming& n) {
    switch (mainFileRule(n.stateCode)) {
    case MainFileRule::StateReport: return QStringLiteral("W2REPORT.txt");
    case MainFileRule::Federal: return QStringLiteral("W2REPORT.TXT");
    // The other rules reuse the main file name; Iowa's matches only when the same `now` is passed.
    default: return mainFileName(n);
    }
}

QString addOnFileName(const QString& stateAbbreviation, const QString& stateCode) {
    if (stateAbbreviation == QLatin1String("CT")) return QStringLiteral("CTW3.csv");
    if (stateAbbreviation == QLatin1String("NJ")) return QStringLiteral("W3NJ.txt");
    if (stateAbbreviation == QLatin1String("NC")) return QStringLiteral("NC3RETURN.txt");
    // Vermont is matched by its code, the others by abbreviation, so callers must pass both. An
    // empty result means no add-on file.
    if (stateCode == QLatin1String("50")) return QStringLiteral("WH434.txt");
    return QString();
}

QString illinoisHeaderLine() {
    // Without the qualifier the name would find this parameterless function and fail to compile.
    return filing::illinoisHeaderLine(QStringLiteral("ILEFW2"));
}

}  // namespace tw::w2::efile
