#pragma once
// The counter repair screens. A counter of the counter database that is not
// above the highest key in use would hand out a number that already exists;
// these screens compare each side's two counters with the highest keys of
// their tables and, when either is behind, set both to the highest key + 1.
//
// frmCounterReset repairs Employers_ID and Employees_ID against the Employers
// and Employees tables of "zevudu.mdb"; frm1099CounterReset repairs Pyr_ID and
// Pye_ID against Payers and Payees of "db1099.mdb". Both work alike and differ
// only in the data each states in its CounterResetScreen::Design.
#include "platform/core/VbError.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Form.h"

#include <QString>

namespace tw::shell {

class CounterResetScreen : public ui::Form {
    Q_OBJECT
public:
    // The two key tables in key order, and the two counter tables.
    ui::DataControl Data1{this, QStringLiteral("Data1")};
    ui::DataControl Data2{this, QStringLiteral("Data2")};
    ui::DataControl Data3{this, QStringLiteral("Data3")};
    ui::DataControl Data4{this, QStringLiteral("Data4")};
    // Hidden, bound to the current rows: the keys and the counters.
    ui::Label Label1{this, QStringLiteral("Label1")};
    ui::Label Label2{this, QStringLiteral("Label2")};
    ui::Label Label3{this, QStringLiteral("Label3")};
    ui::Label Label4{this, QStringLiteral("Label4")};
    ui::CommandButton Command1{this, QStringLiteral("Command1"), QStringLiteral("&Reset Database Counters")};
    ui::CommandButton Command2{this, QStringLiteral("Command2"), QStringLiteral("&Close/Exit")};

    void Form_Load() override;
    // The close box does what Close/Exit does.
    void Form_CloseBox() override { Command2_Click(); }

    void Command1_Click();
    void Command2_Click();

protected:
    struct Design {
        QString name;
        QString database;  // the side's database in the program folder
        QString source1, key1;  // record source and key column of Data1
        QString source2, key2;  // and of Data2
        QString counter1, counter2;  // counter tables of the counter database
        QString resetTip, closeTip;
    };
    explicit CounterResetScreen(Design design);

private:
    // Opens the four data sources anew; on failure tells the user and
    // returns false.
    bool openSources(const QString& consequence);
    // Sets both counters in one transaction: either both are stored or,
    // on any error, neither.
    void writeCounters(qint64 first, qint64 second);
    void reportError(const VbError& e, const QString& consequence);

    Design design_;
};

// The W-2 side's counter repair screen.
class frmCounterReset : public CounterResetScreen {
    Q_OBJECT
public:
    frmCounterReset();
};

// The 1099 side's counter repair screen.
class frm1099CounterReset : public CounterResetScreen {
    Q_OBJECT
public:
    frm1099CounterReset();
};

// Makes the colour screens and the counter repair screens known by name.
void registerColorAndCounterScreens();

}  // namespace tw::shell
