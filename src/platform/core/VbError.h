#pragma once
// The one error type of the program. Database errors carry the engine's numbers
// (3021 no current record, 3022 duplicate key, ...), runtime errors the classic
// runtime numbers (5 invalid argument, 6 overflow, 13 type mismatch, 53 file not
// found, 94 invalid use of Null). Handlers tell errors apart by number.
#include <QString>
#include <stdexcept>

namespace tw {

class VbError : public std::runtime_error {
public:
    VbError(int number, QString description, QString source = QString())
        : std::runtime_error(description.toStdString()), number_(number),
          description_(std::move(description)), source_(std::move(source)) {}

    int number() const { return number_; }
    const QString& description() const { return description_; }
    const QString& source() const { return source_; }
    void setSource(const QString& s) { source_ = s; }

    // Raises the error with the standard description of its number.
    [[noreturn]] static void raise(int number, const QString& source = QString());
    // Standard description of an error number, in the program's own words.
    static QString describe(int number);

private:
    int number_;
    QString description_;
    QString source_;
};

// Error numbers used by name in the code.
namespace err {
constexpr int InvalidArgument = 5;
constexpr int Overflow = 6;
constexpr int TypeMismatch = 13;
constexpr int BadFileName = 52;
constexpr int FileNotFound = 53;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int InvalidUseOfNull = 94;
constexpr int ObjectRequired = 424;
constexpr int ReservedError = 3000;
constexpr int UpdateWithoutAddNew = 3020;
constexpr int NoCurrentRecord = 3021;
constexpr int DuplicateKey = 3022;
constexpr int ReadOnly = 3027;
constexpr int RecordDeleted = 3167;
// The row was changed (or deleted and its key given to another row) by
// another user between Edit and Update, or since the set read it (Delete).
constexpr int ChangedByOtherUser = 3197;
// The database file at the connection's name is no longer the file it
// opened: another was put in its place since.
constexpr int DatabaseReplaced = 3045;
constexpr int ItemNotFound = 3265;
constexpr int CantOpenDatabase = 3049;
constexpr int DamagedDatabase = 3343;
constexpr int InvalidPath = 3044;
constexpr int SyntaxError = 3075;
constexpr int TableLocked = 3262;
constexpr int RecordLocked = 3260;
constexpr int ActionCancelled = 3426;
constexpr int FileNotFoundDb = 3024;
constexpr int TableExists = 3010;
constexpr int NoSuchTable = 3078;
// A stored row holds a value its screens do not store (a code no screen
// offers, a mark without a value, a record under another owner): the run
// that meets it stops, its description naming the record and the column.
constexpr int StoredValueRefused = 3317;
// A write refused because of what another window did meanwhile (deleted or
// changed the row, or put another database in the file's place): its
// description says what happened and that nothing was stored.
constexpr bool refusedForAnotherWindow(int number) {
    return number == RecordDeleted || number == ChangedByOtherUser || number == DatabaseReplaced;
}
}  // namespace err

}  // namespace tw
