#include "StateIdRepair.h"
#include "SideData.h"
#include "platform/core/VbError.h"
#include "platform/db/Transaction.h"

namespace tw::utilities {

QString paddedStateId(const QString& id) { return id.size() < 12 ? id.leftJustified(12, ' ') : id; }

StateIdRepair repairStateId(const QString& w2Database, qint64 employerNo, const QString& oldId, const QString& newId) {
    db::Workspace ws(w2Database);
    db::Connection& c = ws.connection();
    ws.BeginTrans();
    try {
        auto storedId = [&] {
            db::Statement get = c.prepare(QStringLiteral("SELECT StateId FROM Employers WHERE EmployerNo = ?"));
            get.bind(1, Value(employerNo), db::ColumnKind::Long);
            if (!get.step()) VbError::raise(err::NoCurrentRecord, QStringLiteral("Employers"));
            return get.value(0, db::ColumnKind::Text);
        };
        storedId();  // the employer exists
        StateIdRepair r;
        db::Statement set = c.prepare(
            QStringLiteral("UPDATE Employers SET StateId = ? WHERE EmployerNo = ? AND StateId IS NOT ?1 COLLATE BINARY"));
        set.bind(1, Value(newId), db::ColumnKind::Text);
        set.bind(2, Value(employerNo), db::ColumnKind::Long);
        set.step();
        r.employers = c.changes();
        r.stored = storedId().toString();
        const QString padded = paddedStateId(r.stored);

        // Blanks only are trimmed, and letter case counts; a row without a
        // value never matches, and one that holds the new id already is left.
        for (auto [table, count] : {std::pair{"Employees", &r.employees}, std::pair{"W2Dollars", &r.w2s}}) {
            db::Statement st = c.prepare(QStringLiteral("UPDATE %1 SET Box16A_STID = ?1 WHERE EmployerNo = ?2 AND "
                                                        "Box16A_STID IS NOT NULL AND "
                                                        "trim(Box16A_STID, ' ') = trim(?3, ' ') COLLATE BINARY AND "
                                                        "Box16A_STID IS NOT ?1 COLLATE BINARY")
                                             .arg(QLatin1String(table)));
            st.bind(1, Value(padded), db::ColumnKind::Text);
            st.bind(2, Value(employerNo), db::ColumnKind::Long);
            st.bind(3, Value(oldId), db::ColumnKind::Text);
            st.step();
            *count = c.changes();
        }
        ws.CommitTrans();
        return r;
    } catch (...) {
        ws.Rollback();
        throw;
    }
}

QString repairCompletedText(const StateIdRepair& r) {
    const auto& w = w2Side().words;
    return QStringLiteral("Update completed. %1 %2, %3 %4 and %5 %6 records were changed.")
        .arg(r.employers).arg(w[0]).arg(r.employees).arg(w[1]).arg(r.w2s).arg(w[2]);
}

}  // namespace tw::utilities
