/*
 * Builds one constant rule table each for Payers, Payees and Dollars and hands them to the
 * database layer. Each table is a function-local static, built on the first call and returned by
 * reference after that. Code columns carry a list of accepted values; the other kinds leave it
 * empty.
 */
#include "f1099/records/StoredRules1099.h"

#include "f1099/registry/FormTypes.h"

namespace tw::f1099 {

using db::StoredKind;
using db::TableRules;

namespace {

// Read when the payer and payee tables are first built, so neither may be called before this
// file's statics are initialized.
const QStringList kTinTypes{QStringLiteral("1"), QStringLiteral("2")};

}  // namespace

const TableRules& payerRules() {
    static const TableRules t{
        QStringLiteral("Payers"),
        QStringLiteral("the payer screen"),
        {
            {QStringLiteral("Pyr_IdType"), QStringLiteral("Tax ID Type"), StoredKind::Code, kTinTypes,
             QStringLiteral("1 (EIN) or 2 (SSN)")},
            {QStringLiteral("Pyr_TaxId"), QStringLiteral("Tax ID"), StoredKind::Digits, {}, QStringLiteral("its digits")},
        },
    };
    return t;
}

const TableRules& payeeRules() {
    static const TableRules t{
        QStringLiteral("Payees"),
        QStringLiteral("the payee screen"),
        {
            {QStringLiteral("TaxIdType"), QStringLiteral("Tax Id Type"), StoredKind::Code, kTinTypes,
             QStringLiteral("1 (EIN) or 2 (SSN)")},
            {QStringLiteral("Ctry_Code"), QStringLiteral("US address check box"), StoredKind::Presence, {},
             QStringLiteral("Yes or No, never no value")},
            {QStringLiteral("PayeeTaxId"), QStringLiteral("TaxId"), StoredKind::Digits, {}, QStringLiteral("its digits")},
        },
    };
    return t;
}

const TableRules& amountRules() {
    // The accepted codes come from the registry, so a form type added there is accepted here too;
    // the count in the message text is fixed wording.
    static const TableRules t = [] {
        QStringList codes;
        for (const FormType& f : formTypes()) codes << QLatin1String(f.code);
        return TableRules{
            QStringLiteral("Dollars"),
            QStringLiteral("the amount screens"),
            {
                {QStringLiteral("FormNo"), QStringLiteral("form type"), StoredKind::Code, codes,
                 QStringLiteral("the code of one of the fourteen form types, in capitals")},
            },
        };
    }();
    return t;
}

void register1099StoredRules() {
    // The pointers stay valid after the loop because they lead to statics.
    for (const TableRules* t : {&payerRules(), &payeeRules(), &amountRules()}) db::registerStoredRules(*t);
}

}  // namespace tw::f1099
