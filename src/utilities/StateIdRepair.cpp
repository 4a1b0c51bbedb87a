#include "StateIdRepair.h"
#include "platform/core/VbError.h"
#include "platform/db/Transaction.h"

namespace tw::utilities {

QString paddedStateId(const QString& id) { return id.size() < 12 ? id.leftJustified(12, ' ') : id; }

QString repairStateId(const QString& w2Database, qint64 employerNo, const QString& oldId, const QString& newId) {
    db::Workspace ws(w2Database);
    db::Connection& c = ws.connection();
    ws.BeginTrans();
    try {
        db::Statement set = c.prepare(QStringLiteral("UPDATE Employers SET StateId = ? WHERE EmployerNo = ?"));
        set.bind(1, Value(newId), db::ColumnKind::Text);
        set.bind(2, Value(employerNo), db::ColumnKind::Long);
        set.step();
        if (c.changes() != 1) VbError::raise(err::NoCurrentRecord, QStringLiteral("Employers"));

        db::Statement get = c.prepare(QStringLiteral("SELECT StateId FROM Employers WHERE EmployerNo = ?"));
        get.bind(1, Value(employerNo), db::ColumnKind::Long);
        const QString stored = get.step() ? get.value(0, db::ColumnKind::Text).toString() : QString();
        const QString padded = paddedStateId(stored);

        // Blanks only are trimmed, and letter case counts; a row without a
        // value never matches.
        for (const char* table : {"Employees", "W2Dollars"}) {
            db::Statement st = c.prepare(QStringLiteral("UPDATE %1 SET Box16A_STID = ? WHERE EmployerNo = ? AND "
                                                        "Box16A_STID IS NOT NULL AND "
                                                        "trim(Box16A_STID, ' ') = trim(?, ' ') COLLATE BINARY")
                                             .arg(QLatin1String(table)));
            st.bind(1, Value(padded), db::ColumnKind::Text);
            st.bind(2, Value(employerNo), db::ColumnKind::Long);
            st.bind(3, Value(oldId), db::ColumnKind::Text);
            st.step();
        }
        ws.CommitTrans();
        return stored;
    } catch (...) {
        ws.Rollback();
        throw;
    }
}

}  // namespace tw::utilities
