/*
 * Gives each known error number its standard sentence and throws errors that carry it. raise takes
 * its text from describe, so an error raised by number alone reads the same wherever it comes
 * from. Code that must name a file or a reason builds its VbError itself, as tryWorkLock does.
 */
#include "VbError.h"

namespace tw {

// A plain lookup that throws nothing of its own and changes no state, so callers may also use a
// sentence as part of a longer text.
QString VbError::describe(int number) {
    switch (number) {
    case err::InvalidArgument: return QStringLiteral("Invalid procedure call or argument");
    case err::Overflow: return QStringLiteral("Overflow");
    case err::TypeMismatch: return QStringLiteral("Type mismatch");
    case err::BadFileName: return QStringLiteral("Bad file name or number");
    case err::FileNotFound: return QStringLiteral("File not found");
    case err::PathFileAccess: return QStringLiteral("Path/File access error");
    case err::PathNotFound: return QStringLiteral("Path not found");
    case err::InvalidUseOfNull: return QStringLiteral("Invalid use of Null");
    case err::ObjectRequired: return QStringLiteral("Object required");
    case err::ReservedError: return QStringLiteral("The database is in use by another user");
    case err::UpdateWithoutAddNew: return QStringLiteral("Update without AddNew or Edit");
    case err::NoCurrentRecord: return QStringLiteral("No current record");
    case err::DuplicateKey:
        return QStringLiteral("The changes were not made because they would create duplicate "
                              "values in a unique index or key");
    case err::ReadOnly: return QStringLiteral("Cannot update; the record set is read-only");
    case err::RecordDeleted: return QStringLiteral("Record is deleted.");
    case err::ChangedByOtherUser:
        // What happened only: the screen that shows the refusal adds how its
        // user leaves the change, which depends on the screen's commands.
        return QStringLiteral("The record was changed by another user since it was read here; nothing was stored.");
    case err::DatabaseReplaced: return QStringLiteral("The database file was replaced since it was opened; nothing was stored.");
    case err::ItemNotFound: return QStringLiteral("Item not found in this collection");
    case err::CantOpenDatabase: return QStringLiteral("Cannot open the database file");
    case err::InvalidPath: return QStringLiteral("Not a valid path");
    case err::SyntaxError: return QStringLiteral("Syntax error in query expression");
    // raiseSqlite chooses between this sentence and the next by its lock context: a failed step of
    // a statement tells of the record, a failed prepare or exec of the table.
    case err::TableLocked: return QStringLiteral("The table is locked by another user");
    case err::RecordLocked: return QStringLiteral("The record is locked by another user");
    case err::ActionCancelled: return QStringLiteral("The action was cancelled");
    case err::FileNotFoundDb: return QStringLiteral("Database file not found");
    case err::TableExists: return QStringLiteral("The table already exists");
    // raiseSqlite adds a colon and the table's name to this text, so it ends without a period.
    case err::NoSuchTable: return QStringLiteral("The database has no such table or query");
    case err::StoredValueRefused: return QStringLiteral("A record holds a value the screens do not store");
    // A number without a case above still gets a text, so raise works for any number; the number
    // in the error remains what tells such errors apart.
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

// Does not return: code after a call is not reached, which lets callers end a switch case or a
// function with it. The source is passed on unchanged and plays no part in the choice of the text.
void VbError::raise(int number, const QString& source) {
    throw VbError(number, describe(number), source);
}

}  // namespace tw
