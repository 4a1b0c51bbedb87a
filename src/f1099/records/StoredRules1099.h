#pragma once
// The rules of the coded columns of the 1099 tables (platform/db/StoredRules):
// what the payer, payee and amount screens store in Payers, Payees and
// Dollars. Every run that reads a 1099 row holds it to them, and the restore
// and the import hold every row they bring in to them.
#include "platform/db/StoredRules.h"

namespace tw::f1099 {

const db::TableRules& payerRules();
const db::TableRules& payeeRules();
const db::TableRules& amountRules();
// Registers the three with the database layer, at start.
void register1099StoredRules();

}  // namespace tw::f1099
