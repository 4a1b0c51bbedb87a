#pragma once
// What the backup, restore and prior-year import of each side work on: the
// side's database and tables, its two counter tables (under their names in
// the counter database and in a backup), the backup database, the dated
// backup folder and the last-backup marker in the program folder.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

namespace tw::utilities {

struct CounterPair {
    QString program;  // the table in the counter database
    QString backup;   // its copy in a backup database
};

struct SideData {
    QString database;        // the side's database in the program folder
    QString backupFile;      // the backup database in a backup folder
    QString folderPrefix;    // the backup folder's name before the date
    QString marker;          // the last-backup marker in the program folder
    QStringList tables;      // owners first: employers, employees, amounts
    std::array<CounterPair, 2> counters;
    // The words of the count messages: "Employer", "Employee", "W2 Dollar".
    std::array<QString, 3> words;
    // How a damaged side database gets its data back: the restore, by the
    // captions of the menus that lead to it.
    QString restoreAdvice;
    // The keys of the employers and employees (payers and payees): each the
    // key of its table (tables[0], tables[1]), the number its counter
    // (counters[0], counters[1]) hands out next, and the owner columns of
    // the tables after it.
    std::array<QString, 2> keys;
};

const SideData& w2Side();
const SideData& side1099();

// The counter database in the program folder, both sides' counters.
inline const QString CounterFile = QStringLiteral("db1099_id.mdb");

// The dated backup folder's name: "W2Backup for 2022 on Mar 05 2023".
QString backupFolderName(const SideData& side, const QDate& day);

// A file in a folder, joined with one separator (none added when the folder
// text already ends in one, as a drive's root does).
QString joinFolder(const QString& folder, const QString& name);

// What the message about a damaged database file adds: for a side's
// database in the program folder, how its restore brings the data back;
// empty for any other file. The program gives it to the database layer
// (useRestoreAdvice) before any screen opens a file.
QString restoreAdviceFor(const QString& file);
void useRestoreAdvice();

// The error message of the utilities: number, source and description (the
// source left out when it says the same).
QString unexpectedErrorText(int number, const QString& source, const QString& description);

}  // namespace tw::utilities
