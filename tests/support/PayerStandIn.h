#pragma once
// The payer screen as the screens it opens see it: a data source over the
// Payers table of the program folder's 1099 database, whose current row is
// the current payer (it plays CurrentPayer).
#include "f1099/records/CurrentRecords.h"
#include "platform/core/Paths.h"
#include "platform/db/Database.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Form.h"

namespace tw::test {

class PayerStandIn : public ui::Form, public f1099::CurrentPayer {
public:
    PayerStandIn() : ui::Form(QStringLiteral("frm1099PayersDE")) {}
    void Form_Load() override {
        datPayers.setDatabaseName(Paths::inProgramFolder("db1099.mdb"));
        datPayers.setRecordSource("Payers");
        datPayers.Refresh();
    }
    void goTo(int payerNo) { datPayers.Recordset().FindFirst("PayerNo = ?", {Value(payerNo)}); }
    ui::DataControl& rowSource() override { return datPayers; }
    ui::DataControl datPayers{this, "datPayers"};
};

}  // namespace tw::test
