// The state part of the payee records: which records a state filing takes,
// each state's special data entries from the digits of its id, and the ids
// refused with the state's message.
#include "f1099/efile/StateData.h"
#include "f1099/registry/FormTypes.h"
#include "filing/StateTable.h"
#include "support/RecordText.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

using namespace tw;
using namespace tw::f1099::efile;
using tw::test::blanks;
using tw::test::money;
using tw::test::zeros;

namespace {

// The tests give a DollarsRow one or two state ids, describe a run with this helper, and check
// what the state code makes of them. One asks stateLineOf which of the row's two state lines
// belongs to the run, one walks the state table against the form type registry, and the last two
// call payeeStateData. That call has three outcomes here: a value holding the special entries, an
// empty optional for a record passed over, and a thrown StateDataStop for a refused id.
RunValues stateRun(const char* state, const char* form, const char* cfsf = "  ") {
    RunValues r;
    r.formCode = form;
    r.stateFiling = true;
    r.state = state;
    r.cfsfCode = cfsf;
    return r;
}

TEST(StateData, RecordsOfTheStateAndTheirLines) {
    DollarsRow d;
    d.stIdnum = "CT/123";
    d.stIdnumB = "IA/456";
    EXPECT_EQ(stateLineOf(stateRun("CT", "A"), d), 1);
    EXPECT_EQ(stateLineOf(stateRun("IA", "A"), d), std::nullopt);
    EXPECT_EQ(stateLineOf(stateRun("IA", "9"), d), 2);
    EXPECT_EQ(stateLineOf(stateRun("IA", "S"), d), 1) << "no state line on 1099-S";
    RunValues federal;
    federal.formCode = "A";
    EXPECT_EQ(stateLineOf(federal, d), 1);
}

// A state names the form types it takes by their short names: each is a
// form type of the registry that the filing run files, named once.
TEST(StateData, TheStatesTakeOnlyFormTypesTheRegistryHasAndFiles) {
    // Counts the names checked, so that a table with no lists cannot pass by skipping every row.
    int named = 0;
    for (const filing::StateRow& row : filing::stateRows()) {
        if (!row.f1099.types) continue;
        SCOPED_TRACE(row.abbreviation);
        const QStringList types = QString::fromLatin1(row.f1099.types).split(QLatin1Char(' '));
        // A set drops repeats, so a list of three names with one repeated gives 3 against 2.
        EXPECT_EQ(types.size(), int(QSet<QString>(types.begin(), types.end()).size())) << "a form type named twice";
        for (const QString& name : types) {
            const f1099::FormType* type = nullptr;
            for (const f1099::FormType& t : f1099::formTypes())
                if (f1099::shortName(t) == name) type = &t;
            // This must be an ASSERT, because the next check reads through the pointer.
            ASSERT_NE(type, nullptr) << "no form type of the registry is named " << name.toStdString();
            EXPECT_NE(type->place.filing, nullptr) << name.toStdString() << " is a form type the run does not file";
            ++named;
        }
        // The state's file names take the form types it names, and refuse another.
        EXPECT_TRUE(filing::stateFileNames(QString::fromLatin1(row.abbreviation), types.first(), "2022").accepted);
        // A state that starts to take 1098-T makes this check fail, and another refused name is
        // then needed.
        EXPECT_FALSE(filing::stateFileNames(QString::fromLatin1(row.abbreviation), "1098-T", "2022").accepted);
    }
    EXPECT_GT(named, 0) << "the table names no form type";
}

TEST(StateData, SpecialDataEntriesByState) {
    PayerStateValues payer;
    payer.nameField = QString("ACME").leftJustified(40);
    payer.vermontAccount = "WHT12345678";
    DollarsRow d;
    d.money[Amt_12] = money("1500");
    // South Carolina passes over a record without state tax, so its case yields entries only
    // because this amount is not zero.
    d.money[StateTaxWH] = money("12.5");
    d.forCtry = "7 MARION";
    struct Case {
        const char* state;
        const char* form;
        const char* id;
        QString entries;
    };
    // Amounts are written in cents over twelve digits, so 1500 becomes 000000150000, as in the IA
    // form A entry. Separators in an id are dropped: 12-345/67890 gives 1234567890. Indiana's
    // entry comes from the 7 that starts forCtry, and Vermont's from the payer's account, not from
    // the row's id.
    const Case cases[] = {
        {"CT", "A", "CT/12-345/67890", blanks(50) + "1234567890"},
        {"KY", "1", "KY/123456", "21123456"},
        {"IA", "A", "IA/1234-5678-9012", "123456789012000000150000"},
        {"IA", "1", "IA/123456789012", "123456789012" + zeros(12)},
        {"NC", "E", "NC/123456789", "  123456789" + blanks(14) + "NC" + blanks(9) + zeros(12) + "000000150000"},
        {"OR", "A", "OR/12345678", "12345678" + zeros(9) + "OR"},
        {"SC", "A", "SC/251234567", blanks(51) + "251234567"},
        {"WI", "A", "WI/123456789012345", "123456789012345" + blanks(5) + "55"},
        {"IN", "9", "IN/1", " 7"},
        {"VT", "E", "VT/1", "WHT12345678"},
    };
    for (const Case& c : cases) {
        d.stIdnum = c.id;
        QString nc;
        // The code 55 goes to every case, but only the Wisconsin entries are expected to carry it,
        // after the fifteen digits and five blanks.
        const auto s = payeeStateData(stateRun(c.state, c.form, "55"), payer, d, 1, "ANN", nc);
        ASSERT_TRUE(s.has_value()) << c.state;
        EXPECT_EQ(s->specialEntries, c.entries) << c.state << " " << c.form;
    }
}

TEST(StateData, IdsThatFailTheirCheckStopTheRun) {
    PayerStateValues payer;
    payer.nameField = QString("ACME").leftJustified(40);
    DollarsRow d;
    // With tax withheld, the South Carolina case gets as far as the check of its id.
    d.money[StateTaxWH] = money("1");
    struct Case {
        const char* state;
        const char* form;
        const char* id;
        const char* title;
    };
    // Most of these ids are one digit longer or shorter than one accepted above: Kentucky has
    // seven digits instead of six, Iowa eleven instead of twelve. South Carolina's has the right
    // length but starts with 35 where the accepted one starts with 25.
    const Case cases[] = {
        {"KY", "A", "KY/1234567", "Problem with Kentucky Withholding Tax Account Number"},
        {"IA", "A", "IA/12345678901", "Problem with Iowa Withholding Permit Number"},
        {"NM", "A", "NM/1234567890", "Problem with New Mexico CRS Identification Number"},
        {"NC", "A", "NC/12345678", "Invalid NC State Tax A/C No for ACME"},
        {"OR", "A", "OR/1234567", "Problem with Oregon BIN"},  // too few digits: refused, not zero-filled
        {"SC", "A", "SC/351234567", "Invalid SC State Tax A/C No for ACME"},
        {"WI", "A", "WI/12345678901234", "Invalid WI State Tax A/C No for ACME"},
    };
    for (const Case& c : cases) {
        d.stIdnum = c.id;
        QString nc;
        try {
            payeeStateData(stateRun(c.state, c.form), payer, d, 1, "ANN", nc);
            // Reached only when the call returns without throwing, which means that the id was
            // accepted.
            ADD_FAILURE() << c.state << " passed";
        } catch (const StateDataStop& s) {
            // Only the start of the title is compared, so any text after it is left unchecked.
            EXPECT_TRUE(s.title.startsWith(c.title)) << s.title.toStdString();
        }
    }
    // South Carolina passes a record without state tax over, whatever its id.
    d.money[StateTaxWH] = Currency();
    d.stIdnum = "SC/1";
    QString nc;
    EXPECT_EQ(payeeStateData(stateRun("SC", "A"), payer, d, 1, "ANN", nc), std::nullopt);
}

}  // namespace
