#pragma once
// A program folder with the three databases, some rows on both sides, and
// readers that dump a side's tables and counters for comparison.
#include "f1099/records/StoredRules1099.h"
#include "platform/core/Paths.h"
#include "platform/db/Database.h"
#include "support/TempFolder.h"
#include "utilities/SideData.h"
#include "w2/W2Rows.h"

#include <QDir>
#include <gtest/gtest.h>

namespace tw::test {

// What the screens store in the coded columns, as the program registers it
// at start: the restore and the import hold every row they bring in to it.
inline void useStoredRules() {
    w2::registerW2StoredRules();
    f1099::register1099StoredRules();
}

inline void makeDatabases(const QString& folder) {
    useStoredRules();
    db::createDatabaseFromSchema(QDir(folder).filePath("zevudu.mdb"), resourceText(":/schema/zevudu.sql"));
    db::createDatabaseFromSchema(QDir(folder).filePath("db1099.mdb"), resourceText(":/schema/db1099.sql"));
    db::createDatabaseFromSchema(QDir(folder).filePath("db1099_ID.mdb"), resourceText(":/schema/db1099_ID.sql"));
}

// `base` makes the rows of one data set differ from another's. The rows
// hold what the screens store: a tax id type of 1 or 2, one W-3 kind of
// employer ticked (the schema's default), a US address mark.
inline void fillRows(const QString& folder, int base, int employees = 3) {
    auto w2 = db::DBEngine::OpenDatabase(QDir(folder).filePath("zevudu.mdb"));
    for (int e = 1; e <= 2; ++e)
        w2->Execute("INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, StateId) VALUES (?, ?, '1', ?, ?)",
                    {Value(base + e), Value(QString("EMPLOYER %1").arg(base + e)), Value(QString::number(base + e)),
                     Value(QString("ST-%1").arg(base))});
    for (int i = 1; i <= employees; ++i)
        w2->Execute("INSERT INTO Employees (EmployeeNo, EmployerNo, LastName, Box16A_STID) VALUES (?, ?, ?, ?)",
                    {Value(base + 10 + i), Value(base + 1), Value(QString("LAST %1").arg(i)), Value(QString("ST-%1").arg(base))});
    w2->Execute("INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages, Box16A_STID) VALUES (?, ?, ?, ?)",
                {Value(base + 1), Value(base + 11), Value(Currency::fromCents(123456)), Value(QString("ST-%1").arg(base))});
    auto f = db::DBEngine::OpenDatabase(QDir(folder).filePath("db1099.mdb"));
    f->Execute("INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType) VALUES (?, ?, '1')",
               {Value(base + 1), Value(QString("PAYER %1").arg(base))});
    f->Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType) VALUES (?, ?, ?, '2')",
               {Value(base + 5), Value(base + 1), Value(QString("PAYEE %1").arg(base))});
    f->Execute("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (?, ?, 'A', ?)",
               {Value(base + 1), Value(base + 5), Value(Currency::fromCents(base * 100 + 7))});
    auto ids = db::DBEngine::OpenDatabase(QDir(folder).filePath("db1099_ID.mdb"));
    for (const char* t : {"Employers_ID", "Employees_ID", "Pyr_ID", "Pye_ID"})
        ids->Execute(QString("UPDATE %1 SET NextCounter = ?").arg(t), {Value(base + 50)});
}

// Every row of a table, in a fixed order, as text.
inline QString dumpTable(const QString& file, const QString& table) {
    auto c = db::Connection::open(file);
    db::Statement st = c->prepare(QString("SELECT * FROM \"%1\" ORDER BY 1, rowid").arg(table));
    QStringList rows;
    while (st.step()) {
        QStringList cells;
        for (int i = 0; i < st.columnCount(); ++i) cells << st.value(i, db::ColumnKind::Other).toString();
        rows << cells.join('|');
    }
    return rows.join('\n');
}

inline QString dumpSide(const QString& folder, const utilities::SideData& side) {
    QString out;
    for (const QString& t : side.tables) out += t + ":\n" + dumpTable(QDir(folder).filePath(side.database), t) + '\n';
    for (const auto& c : side.counters) out += c.program + ": " + dumpTable(QDir(folder).filePath("db1099_ID.mdb"), c.program) + '\n';
    return out;
}

}  // namespace tw::test
