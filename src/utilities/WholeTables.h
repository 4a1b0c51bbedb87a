#pragma once
// The work of the backup, the restore and the prior-year import, without a
// window. Each either completes or leaves every table as it was:
//
// - A backup writes its database under a temporary name in the backup
//   folder, checks it, and only then puts it in the place of an earlier
//   backup of that name; a backup database under its final name is always
//   complete.
// - A restore and an import check their source first (every table there,
//   every column with a place in the side's table, counter rows present,
//   the file sound), then empty and refill the side's tables and counters in
//   one transaction over the side's database and the counter database, which
//   rolls back on any error.
// - Their sources are outside input, read through a copy (db::OutsideCopy)
//   and never written: only real tables are read (a view, a virtual table or
//   a computed column is refused), every key is a whole number from 1, once
//   in its table, and every owner column a 32-bit one. Every value they
//   bring in is one the screens store, as every run reads it: an amount a
//   number, never none; a text valid UTF-8 of characters an entry field
//   takes, no longer than its field; each coded column and each rule over a
//   row as its table's rules have it (db::storedRulesOf); and each row names
//   its owners in the source itself, a W-2 (an amount row) its employee
//   (payee) under that one's own employer (payer). The first value that is
//   not is refused, naming the file, the table, the row by its key and the
//   column, before anything changes. A counter that is no whole number
//   above the highest key of its table (it would hand out a key in use, or
//   one no key can be) is set to the number after that key, as the counter
//   repair sets it, and `counterNotes` gets a sentence saying so for the
//   run's message.
//
// Errors are raised as VbError; their description says what was wrong.
#include "SideData.h"
#include "platform/core/VbError.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace tw::utilities {

// Rows of the side's three main tables, in the order of SideData::tables.
using TableCounts = std::array<qint64, 3>;

// The rows a backup would copy, read from the side's database.
TableCounts countSideRows(const SideData& side);

// Writes the side's backup database into `folder` (which exists) and returns
// the rows copied. An earlier backup there is replaced only by a complete one.
TableCounts writeBackup(const SideData& side, const QString& folder);
// The backup database being written: the final name with this ending.
inline const QString PartialSuffix = QStringLiteral(".partial");

// Writes the side's last-backup marker (one line: the folder, CR LF), whole
// or not at all; error 75 when it cannot be written (61 for a full disk),
// its description a sentence of its own.
void writeBackupMarker(const SideData& side, const QString& folder);
// The folder the marker names: its last item, "" when there is none (error
// 53 when the marker does not exist); `itemLine` is given the line it stands
// in.
QString readBackupMarker(const SideData& side, int* itemLine = nullptr);

// Replaces the side's tables and counters by those of a backup database.
// When the side's database is damaged (or is no database at all), the
// backup is restored into a new one made from the program's schema, which
// then takes its place; the damaged file is kept beside it under a name of
// its own, given in `damagedKeptAs`.
//
// That restore goes in steps that a crash may cut short anywhere without
// leaving the side without its database: the new database is made and
// filled beside the damaged one; then a plan names where the damaged file
// is kept; then the damaged file's log and journal and the file itself take
// that name, and the new database takes the database's; the plan goes last.
// A restore cut short after its plan is completed, one cut short before it
// is taken back (its new database goes), by the next start of the program
// (settleInterruptedRestore) or the next restore. One window at a time
// restores a side: another's restore is refused while one runs.
TableCounts restoreBackup(const SideData& side, const QString& backupDatabase, QString* damagedKeptAs = nullptr,
                          QStringList* counterNotes = nullptr);
// Completes or takes back a restore of the side that was cut short, in
// `folder` (the program folder when empty), and says what it did in a
// sentence for the user; nothing when there is none, or while another
// window's restore runs. A restore that cannot be settled now (its files
// cannot be renamed or its lock made) raises the reason, its text naming
// the restore.
QString settleInterruptedRestore(const SideData& side, const QString& folder = QString());
// Whether `folder` holds what a restore of the side cut short left: its plan,
// its new database under a working name, or its lock (also those of a
// restore another window runs at this moment).
bool restoreCutShort(const SideData& side, const QString& folder);
// Whether a restore of the side in `folder` got as far as putting its new
// database in place and stopped there: the next start, or the next
// restore, completes it.
bool restoreAwaitsCompletion(const SideData& side, const QString& folder);
// Tests watch the restore over a damaged database here, called after each
// step ("filled", "planned", each file set aside: "-wal", "-journal" and
// "file", then "-shm" and "in place").
inline std::function<void(const QString& step)> onRestoreStep;

// Whether an error of a restore or an import says that the run was saved in
// part: the disk or device refused to write the record counters once the
// side's tables held the new rows (its message says so, and to run it
// again). Any other error of theirs leaves every table as it was.
bool savedInPart(const VbError& e);

// What stands at the name of a file the restore or the import is to read,
// when something is there that is no file (through a link, what the link
// leads to): "a folder", "a pipe", "a device" or "a socket". "" when a file
// stands there, or nothing does (a link that leads nowhere included).
QString notAFile(const QString& path);
// The sentence that says so: `what`, the path, and what stands there ("The
// Backup file /media/usb/.../W2Backup.mdb is there, but it is a folder, not
// a file."), the path as it stands, whatever the case it was asked in.
QString notAFileText(const QString& what, const QString& path, const QString& found);

// Whether a folder holds a backup database of the side, which the restore
// reads.
bool holdsBackup(const SideData& side, const QString& folder);
// Whether a folder holds what the import reads: a backup database of the
// side, or the side's database of last year's program (this year's program
// folder is no such folder).
bool holdsPriorYearData(const SideData& side, const QString& folder);

// Where last year's data is read from.
enum class ImportSource { LastYearsProgram, BackupFile };
struct ImportFiles {
    QString database;  // last year's side database, or the backup database
    QString counters;  // last year's counter database, or the backup database
};
ImportFiles importFiles(const SideData& side, const QString& folder, ImportSource source);

// The message that refuses a source among this year's own files (the side's
// database or the counter database, however the path is spelt or linked);
// "" when the source is another folder's.
QString ownFilesRefusal(const SideData& side, const ImportFiles& files);

// Replaces the side's employers and employees (payers and payees) and its
// counters by last year's, and empties its amount table. Refuses (error 75,
// nothing changed) a source that is one of this year's own files (the same
// file by its device and number, whatever path or link leads to it).
// Returns the rows of the source's two main tables.
std::array<qint64, 2> importPriorYear(const SideData& side, const ImportFiles& files, ImportSource source,
                                      QStringList* counterNotes = nullptr);

}  // namespace tw::utilities
