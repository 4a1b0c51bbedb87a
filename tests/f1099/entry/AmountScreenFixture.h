#pragma once
// A 1099 database with one payer and two payees, the payer and payee screens
// as the amount screens see them (their data sources' current rows), and the
// payee Zoom that opens an amount screen over a payee's rows.
#include "f1099/entry/AmountScreen.h"
#include "f1099/entry/AmountScreens.h"
#include "f1099/entry/BoxMap.h"
#include "f1099/records/ZoomDispatch.h"
#include "platform/core/Paths.h"
#include "platform/db/Database.h"
#include "support/PayerStandIn.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>

namespace tw::f1099::entrytest {

namespace mb = tw::ui::mb;

// The current payer: the payer screen's datPayers.
using tw::test::PayerStandIn;

// The current payee: the payee screen's datPayees (it plays CurrentPayee).
class PayeeStandIn : public ui::Form, public CurrentPayee {
public:
    PayeeStandIn() : ui::Form(QStringLiteral("frm1099PayeesDE")) {}
    void Form_Load() override {
        datPayees.setDatabaseName(Paths::inProgramFolder("db1099.mdb"));
        datPayees.setRecordSource("Payees");
        datPayees.Refresh();
    }
    void goTo(int payeeNo) { datPayees.Recordset().FindFirst("PayeeNo = ?", {Value(payeeNo)}); }
    ui::DataControl& rowSource() override { return datPayees; }
    ui::DataControl datPayees{this, "datPayees"};
};

class AmountScreenTest : public ::testing::Test {
protected:
    // A payee with every column filled, and one whose account number, TIN
    // type and TIN have no value.
    static constexpr int EmptyPayee = 10;
    static constexpr int NullPayee = 11;

    void SetUp() override {
        db::createDatabaseFromSchema(folder.file("db1099.mdb"), tw::test::resourceText(":/schema/db1099.sql"));
        const char* sql[] = {
            "INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId, StateID) "
            "VALUES (1, 'ACME CORP', '1', '123456789', 'CT123456789')",
            "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId, PayeeAcctNo) "
            "VALUES (10, 1, 'SMITH JOHN', '2', '111223333', 'ACCT-7')",
            "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId, PayeeAcctNo) "
            "VALUES (11, 1, 'NULL NELLY', NULL, NULL, NULL)",
        };
        auto d = payDb();
        for (const char* s : sql) d->Execute(s);
        registerAmountScreens();
        ui::Forms::get<PayerStandIn>().Show();
        ui::Forms::get<PayeeStandIn>().Show();
        settle();
    }
    void TearDown() override {
        ui::Forms::unloadAll();
        settle();
    }

    static void settle() { tw::test::settleEvents(); }
    std::unique_ptr<db::Database> payDb() { return db::DBEngine::OpenDatabase(folder.file("db1099.mdb")); }
    PayerStandIn& payers() { return ui::Forms::get<PayerStandIn>(); }
    PayeeStandIn& payees() { return ui::Forms::get<PayeeStandIn>(); }

    static const PayeeZoomTarget* targetOf(const AmountScreenConfig& c) {
        for (const PayeeZoomTarget& t : payeeZoomTable())
            if (c.formName == QLatin1String(t.screen)) return &t;
        return nullptr;
    }

    // The payee Zoom for the payee and the configuration's form type.
    AmountScreen& open(const AmountScreenConfig& c, int payeeNo) {
        PayeeStandIn& p = payees();
        p.datPayees.Refresh();
        p.goTo(payeeNo);
        p.Show();
        const PayeeZoomTarget* t = targetOf(c);
        EXPECT_NE(t, nullptr);
        // A form type that tells the user the payee has no rows of it.
        if (t->emptyMessage && rowsOf(payeeNo, c.code)->RecordCount() == 0)
            dlg.message(QString::fromUtf8(t->emptyMessage), mb::OK, QString::fromUtf8(t->emptyTitle));
        openPayeeAmountScreen(p, *t, 1, payeeNo);
        settle();
        auto* s = dynamic_cast<AmountScreen*>(ui::Forms::findByName(c.formName));
        EXPECT_NE(s, nullptr);
        return *s;
    }

    // The payee Zoom for the payee, then Add.
    AmountScreen& adding(const AmountScreenConfig& c, int payeeNo = EmptyPayee) {
        AmountScreen& s = open(c, payeeNo);
        s.cmdAddRecord.Press();
        settle();
        return s;
    }

    std::unique_ptr<db::Recordset> rowsOf(int payeeNo, const QString& code) {
        return payDb()->OpenRecordset("SELECT * FROM Dollars WHERE PayerNo = 1 AND PayeeNo = ? AND FormNo = ?",
                                      {Value(payeeNo), Value(code)});
    }
    // A row as Add leaves it: the values the box map and the screen give a
    // new row, and Amt_1.
    void insertRow(int payeeNo, const QString& code, int amount1) {
        QString columns = "PayerNo, PayeeNo, FormNo, Amt_1", marks = "1, ?, ?, ?";
        std::vector<Value> values{Value(payeeNo), Value(code), Value(Currency::fromLong(amount1))};
        std::map<QString, QString> defaults;
        for (const BoxSlot& b : slotsOf(code))
            if (b.addValue) defaults[QString::fromLatin1(b.column)] = QString::fromLatin1(b.addValue);
        for (const AmountScreenConfig* c : amountScreenConfigs()) {
            if (c->code != code) continue;
            for (const auto& [control, value] : c->addDefaults)
                for (const AmountField& f : c->fields)
                    if (f.control == control) defaults[f.column] = value;
        }
        for (const auto& [column, value] : defaults) {
            columns += ", " + column;
            marks += ", ?";
            values.push_back(Value(value));
        }
        payDb()->Execute("INSERT INTO Dollars (" + columns + ") VALUES (" + marks + ")", values);
    }

    // Fills what a form type's own checks at Save require, so that Save
    // goes on to store the row.
    static void fillToPassSaveChecks(AmountScreen& s) {
        static const std::map<QString, std::vector<std::pair<const char*, const char*>>> entries = {
            {"frm1099RDE", {{"MaskEdBox3", "7"}}},    // a distribution code
            {"frm1098DE", {{"MaskEdBox6", "20200115"}}},  // the origination date
        };
        auto it = entries.find(s.config().formName);
        if (it == entries.end()) return;
        for (const auto& [control, text] : it->second) s.setFieldText(control, text);
    }

    // Save, with the save question answered OK.
    void saveWithOk(AmountScreen& s) {
        dlg.message("Save this Record?", mb::OK, "Save Record");
        s.cmdSaveRecord.Press();
        settle();
    }

    // Save stopped by the screen's check with the message `text` (titled
    // `title`), before any question.
    void saveStoppedBy(AmountScreen& s, const QString& text, const QString& title) {
        dlg.message(text, mb::OK, title);
        s.cmdSaveRecord.Press();
        settle();
    }

    // Save, with the save question answered OK and then the message `text`
    // (titled `title`) that stops the save answered OK.
    void saveWithOkThen(AmountScreen& s, const QString& text, const QString& title) {
        dlg.message("Save this Record?", mb::OK, "Save Record").message(text, mb::OK, title);
        s.cmdSaveRecord.Press();
        settle();
    }

    // Each of `controls` is enabled.
    static void expectEnabled(AmountScreen& s, std::initializer_list<const char*> controls) {
        for (const char* c : controls) EXPECT_TRUE(s.field(c)->widget()->isEnabled()) << c;
    }

    // Exactly `on` of the six commands are enabled.
    static void expectCommands(AmountScreen& s, std::initializer_list<QWidget*> on, int line) {
        expectCommands(s, std::vector<QWidget*>(on), line);
    }
    static void expectCommands(AmountScreen& s, const std::vector<QWidget*>& on, int line) {
        SCOPED_TRACE(line);
        for (QWidget* b : std::initializer_list<QWidget*>{&s.cmdAddRecord, &s.cmdEditRecord, &s.cmdDeleteRecord,
                                                          &s.cmdPrint1099, &s.cmdSaveRecord, &s.cmdClose})
            EXPECT_EQ(b->isEnabled(), std::find(on.begin(), on.end(), b) != on.end()) << b->objectName().toStdString();
    }

    // The name of the control of `s` that has the focus; empty for none.
    static QString focused(AmountScreen& s) {
        for (QWidget* w : s.findChildren<QWidget*>())
            if (ui::Control* c = ui::Control::of(w); c && c->widget() == w && c->hasScreenFocus()) return c->name();
        return {};
    }
    // Enter in the focused control; the name of the control focused after it.
    static QString enter(AmountScreen& s) {
        const QString now = focused(s);
        if (ui::Control* c = s.control(now)) QTest::keyClick(c->widget(), Qt::Key_Return);
        settle();
        return focused(s);
    }
    // The focused control, then the one focused after each of `presses`
    // presses of Enter.
    static QStringList enterVisits(AmountScreen& s, int presses) {
        QStringList visited{focused(s)};
        for (int i = 0; i < presses; ++i) visited << enter(s);
        return visited;
    }
    // The focused control, then the one focused after each Tab, until
    // `count` are named.
    static QStringList tabVisits(AmountScreen& s, qsizetype count) {
        QStringList visited{focused(s)};
        while (visited.size() < count) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            settle();
            visited << focused(s);
        }
        return visited;
    }
    // Types into a field that takes the focus first.
    static void type(AmountScreen& s, const QString& name, const QString& keys) {
        ui::Control* c = s.field(name);
        c->SetFocus();
        if (auto* e = dynamic_cast<QLineEdit*>(c->widget())) e->selectAll();
        QTest::keyClicks(c->widget(), keys);
    }

    tw::test::TempProgramFolder folder;
    tw::test::TempCurrentFolder cwd;
    tw::test::ScriptedDialogs dlg;
};

}  // namespace tw::f1099::entrytest
