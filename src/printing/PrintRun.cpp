#include "PrintRun.h"

namespace tw::printing {

namespace {
[[noreturn]] void raiseNoCurrentRow(const QString& where) {
    throw VbError(err::NoCurrentRecord, VbError::describe(err::NoCurrentRecord), where);
}
}  // namespace

const db::Recordset& currentRow(ui::DataControl* data, const QString& where) {
    if (!data || !data->hasRecordset()) raiseNoCurrentRow(where);
    const db::Recordset& rs = data->Recordset();
    if (rs.AbsolutePosition() < 0) raiseNoCurrentRow(where);
    return rs;
}

QString printingTitle() { return QStringLiteral("Printing"); }

const QString& recordsUnit() {
    static const QString unit = QStringLiteral("records");
    return unit;
}

void moveToFirstRows(ui::DataControl& a, ui::DataControl& b) {
    for (ui::DataControl* d : {&a, &b}) {
        db::Recordset& rs = d->Recordset();
        if (rs.RecordCount() > 0) rs.MoveFirst();
    }
}

}  // namespace tw::printing
