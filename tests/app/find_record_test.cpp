// Find on the four record screens that have it, each opened through the
// real program: the question it asks, the record it goes to (the first whose
// name begins with up to ten letters of the answer, cut at an apostrophe,
// without regard to letter case), the control that has the focus then, the
// message of a miss, which leaves the record that was current, and an empty
// answer, which changes nothing and says nothing.
#include "support/RecordScreenRoads.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace tw;
namespace mb = tw::ui::mb;

namespace {

// A record screen with Find, as the test drives it.
struct Opened {
    shell::RecordScreen* screen = nullptr;
    ui::CommandButton* find = nullptr;
    // Where the focus goes after a match (when enabled).
    ui::CommandButton* next = nullptr;
    ui::DataControl* navigator = nullptr;
};

// Where the current record is put before a find.
enum class Before { Stay, First, Last, Named };

struct Step {
    Before before;
    const char* answer;
    // The name found; nullptr: none, the current record stays.
    const char* found;
    // The letters the miss message repeats; nullptr: an answer that is no
    // search at all (empty, or nothing before its apostrophe).
    const char* searched;
    // The record made current first, for Before::Named.
    const char* named = nullptr;
};

struct FindCase {
    const char* name;
    Opened (*open)();
    // The column that holds the name searched.
    const char* column;
    const char* prompt;
    const char* title;
    // The message of a miss, %1 the letters searched.
    const char* miss;
    std::vector<Step> steps;
};

void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

Opened shown(shell::RecordScreen* s, ui::CommandButton& find, ui::CommandButton& next, ui::DataControl& nav) {
    QApplication::setActiveWindow(s);
    test::settleEvents();
    return {s, &find, &next, &nav};
}

Opened employers() {
    auto* s = test::roads::employers();
    return s ? shown(s, s->cmdFind, s->cmdZoom, s->datEmployers) : Opened{};
}
Opened employees() {
    auto* s = test::roads::employees();
    return s ? shown(s, s->cmdFind, s->cmdZoom, s->datEmployees) : Opened{};
}
Opened payers() {
    auto* s = test::roads::payers();
    return s ? shown(s, s->cmdFindRecord, s->cmdZoom, s->datPayers) : Opened{};
}
Opened payees() {
    auto* s = test::roads::payees();
    return s ? shown(s, s->cmdFindRecord, s->cmdZoom, s->datPayees) : Opened{};
}

class FindRecordTest : public ::testing::TestWithParam<FindCase>, protected test::RoadProgram {
protected:
    void SetUp() override {
        // The first employer, ZULU FARMS, has the employees; the first
        // payer by name, ACME TOOLS, the payees.
        exec("zevudu.mdb",
             "INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer, Country, AddressLine2, "
             "City, State, EmployerZipCode) VALUES "
             "(1, 'ZULU FARMS', '1', '111111111', 'R', 'Y', '1 MAIN ST', 'HARTFORD', 'CT', '06101'), "
             "(2, 'O''BRIEN BAKERY', '1', '222222222', 'R', 'Y', '1 MAIN ST', 'HARTFORD', 'CT', '06101'), "
             "(3, 'NORTHWESTERN SUPPLY', '1', '333333333', 'R', 'Y', '1 MAIN ST', 'HARTFORD', 'CT', '06101'), "
             "(4, 'ACME TOOLS', '1', '444444444', 'R', 'Y', '1 MAIN ST', 'HARTFORD', 'CT', '06101')");
        exec("zevudu.mdb", "INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName, SSN) VALUES "
                           "(10, 1, 'JOHN', 'SMITH', '111223333'), (11, 1, 'ANNA', 'JONES', '222334444'), "
                           "(12, 1, 'BOB', 'SMITHERS', '333445555'), (13, 1, 'CAROL', 'ADAMS', '444556666'), "
                           "(14, 1, 'GEORGE', 'WASHINGTONIAN', '555667777'), (20, 3, 'DAN', 'OTHER', '666778888')");
        exec("db1099.mdb", "INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId) VALUES "
                           "(1, 'ACME TOOLS', '1', '111111111'), (2, 'BAKER O''NEIL', '1', '222222222'), "
                           "(3, 'BAKERY', '1', '333333333'), (4, 'ZED', '1', '444444444')");
        exec("db1099.mdb", "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId) VALUES "
                           "(10, 1, 'SMITH JOHN', '2', '111223333'), (11, 1, 'ADAMS CAROL', '2', '222334444'), "
                           "(12, 1, 'SMITHERS BOB', '1', '333445555'), (13, 1, 'WASHINGTONIAN G', '', ''), "
                           "(20, 3, 'ONLY ONE', '2', '444556666')");
    }
};

QString current(const Opened& o, const FindCase& c) {
    return o.navigator->Recordset().value(QString::fromLatin1(c.column)).toString();
}

TEST_P(FindRecordTest, GoesToTheFirstRecordWhoseNameBeginsWithTheAnswer) {
    const FindCase& c = GetParam();
    const Opened o = c.open();
    ASSERT_NE(o.screen, nullptr);
    dlg.emplace();
    for (const Step& s : c.steps) {
        SCOPED_TRACE(s.answer);
        auto& rs = o.navigator->Recordset();
        switch (s.before) {
        case Before::Stay: break;
        case Before::First: rs.MoveFirst(); break;
        case Before::Last: rs.MoveLast(); break;
        case Before::Named:
            ASSERT_TRUE(rs.FindFirst(QStringLiteral("[%1] = ?").arg(QLatin1String(c.column)), {Value(s.named)}));
            break;
        }
        const QString before = current(o, c);
        // The focus elsewhere than where the find should put it.
        ui::CommandButton* away = s.found ? o.find : o.next;
        if (away->isEnabled()) away->SetFocus();
        test::settleEvents();
        dlg->input(QString::fromLatin1(c.prompt), QString::fromLatin1(s.answer), QString::fromLatin1(c.title));
        if (!s.found && s.searched) dlg->message(QString::fromLatin1(c.miss).arg(s.searched), mb::OK, "Find Error");
        const size_t messages = dlg->messages.size();
        o.find->Press();
        test::settleEvents();
        EXPECT_TRUE(dlg->done());
        if (s.found) {
            EXPECT_EQ(current(o, c), s.found);
            EXPECT_TRUE(o.next->isEnabled()) << "a match enables the next step";
            EXPECT_TRUE(o.next->hasScreenFocus());
        } else if (s.searched) {
            EXPECT_EQ(dlg->lastMessage.icon(), mb::Exclamation);
            EXPECT_EQ(current(o, c), before) << "a miss leaves the record that was current";
            EXPECT_TRUE(o.find->hasScreenFocus());
        } else {
            EXPECT_EQ(dlg->messages.size(), messages) << "an empty answer says nothing";
            EXPECT_EQ(current(o, c), before) << "an empty answer changes nothing";
        }
    }
}

const FindCase findCases[] = {
    {"Employers", employers, "EmployerName1", "Enter up to 10 letters of the Employer's name:", "Find an Employer",
     "Can't Find an Employer whose name begins with %1. Try again with a shorter name.",
     {
         {Before::Stay, "acme", "ACME TOOLS", nullptr},  // letter case does not count
         {Before::Stay, "NORTHWESTERN STEEL", "NORTHWESTERN SUPPLY", nullptr},  // cut to its first 10 letters
         {Before::Stay, "O'BRIEN", "O'BRIEN BAKERY", nullptr},  // up to the apostrophe: names beginning with O
         {Before::Stay, "z", "ZULU FARMS", nullptr},
         {Before::Stay, "", nullptr, nullptr},
         {Before::Stay, "ACMX' OR 1=1", nullptr, "ACMX"},
     }},
    {"Employees", employees, "LastName", "Enter up to 10 letters of the Employee's last name:", "Find an Employee",
     "Can't Find an Employee with a last name of %1. Try again with a shorter name.",
     {
         {Before::First, "smi", "SMITH", nullptr},
         {Before::First, "SMITHE", "SMITHERS", nullptr},
         {Before::First, "S'MITHERS", "SMITH", nullptr},
         {Before::First, "WASHINGTONIANS", "WASHINGTONIAN", nullptr},
         {Before::First, "zzz", nullptr, "zzz"},
         {Before::Named, "", nullptr, nullptr, "JONES"},
     }},
    {"Payers", payers, "PayerName1", "Enter up to 10 letters of the Payer's name:", "Find a Payer",
     "Can't Find a Payer whose name begins with %1. Try again with a shorter name.",
     {
         {Before::Stay, "bak", "BAKER O'NEIL", nullptr},
         {Before::Stay, "acme", "ACME TOOLS", nullptr},
         {Before::Stay, "B'X", "BAKER O'NEIL", nullptr},
         {Before::Stay, "BAKERY", "BAKERY", nullptr},
         {Before::Stay, "", nullptr, nullptr},
         {Before::Stay, "'BAKER", nullptr, nullptr},
         {Before::Last, "ABCDEFGHIJKL", nullptr, "ABCDEFGHIJ"},  // the ten letters searched
     }},
    {"Payees", payees, "PayeeName1", "Enter up to 10 letters of the Payee's name:", "Find a Payee",
     "Can't Find a Payee with a name beginning with %1. Try again with a shorter name.",
     {
         {Before::First, "smi", "SMITH JOHN", nullptr},
         {Before::First, "SMITHE", "SMITHERS BOB", nullptr},
         {Before::First, "S'MITHERS", "SMITH JOHN", nullptr},
         {Before::First, "WASHINGTONIANS", "WASHINGTONIAN G", nullptr},
         {Before::First, "zzz", nullptr, "zzz"},
         {Before::Named, "", nullptr, nullptr, "SMITHERS BOB"},
     }},
};

INSTANTIATE_TEST_SUITE_P(FourScreens, FindRecordTest, ::testing::ValuesIn(findCases),
                         [](const ::testing::TestParamInfo<FindCase>& i) { return std::string(i.param.name); });

}  // namespace
