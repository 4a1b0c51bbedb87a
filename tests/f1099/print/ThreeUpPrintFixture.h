#pragma once
// A program folder with the 1099 database for the three-up form types
// (1099-NEC, code "E", and 1099-S, code "S"), the payer and payee screens
// stood in for by data sources, every print job captured, and the dialogs
// scripted. Each form type's amount records are given by the test.
//
//   payer 1 ACME SUPPLY (EIN, phone, 9-digit ZIP), payees in name order:
//     102 ALPHA ONE  (EIN, SALE, US, 9-digit ZIP)
//     103 MID PERSON (SSN, ADMN, foreign address)
//     104 NO FORMS   (ADMN)
//     101 ZED ZULU   (SSN, ADMN, US, 2nd TIN notice)
//   payer 2 BETA SOLE (SSN): payee 201
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "f1099/entry/AmountScreenFixture.h"
#include "f1099/print/FormPrintRuns.h"
#include "f1099/print/FormPrintScreens.h"
#include "f1099/print/PrintRunSetup.h"
#include "platform/db/Database.h"
#include "platform/print/PrintOutput.h"
#include "printing/FormPictures.h"
#include "shell/ScreenNames.h"
#include "support/PayerStandIn.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <vector>

namespace tw::test {

namespace mb = ui::mb;

class ThreeUpPrintFixture : public ::testing::Test {
protected:
    void SetUp() override {
        app::prepareProgramFolder(folder.path());
        oldSink_ = print::PrintOutput::captureSink();
        print::PrintOutput::setCaptureSink([this](const print::PrintJob& j) { jobs.push_back(j); });
        app::registerScreens();
        database = db::DBEngine::OpenDatabase(folder.file("db1099.mdb"));
        exec("INSERT INTO Payers (PayerNo, PayerName1, PayerName2, Pyr_IdType, Pyr_TaxId, Payer_Str, Payer_City, "
             "Payer_ST, Payer_ZIP, PayerPhone, ContactName, ContactPhone, ContactFax, ContactEmail, "
             "SignersName, SignersTitle) VALUES (1, 'ACME SUPPLY', '', '1', '123456789', '1 MAIN ST', 'HARTFORD', "
             "'CT', '061031234', '8605551234', 'JO SMITH', '', '', 'jo@acme.test', 'PAT JONES', 'OWNER')");
        exec("INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId, Payer_Str, Payer_City, Payer_ST, "
             "Payer_ZIP) VALUES (2, 'BETA SOLE', '2', '987654321', '2 ELM ST', 'TROY', 'NY', '12180')");
        payee(101, 1, "ZED ZULU", "2", "111223333", "ADMN", true, "12345", "ALBANY", "NY", true);
        payee(102, 1, "ALPHA ONE", "1", "222334444", "SALE", true, "123456789", "BOSTON", "MA", false);
        payee(103, 1, "MID PERSON", "2", "333445555", "ADMN", false, "M5V 2T6", "TORONTO", "", false);
        payee(104, 1, "NO FORMS", "2", "444556666", "ADMN", true, "12345", "TROY", "NY", false);
        payee(201, 2, "OTHER PAYEE", "2", "555667777", "", true, "12345", "TROY", "NY", false);
    }
    void TearDown() override {
        ui::Forms::unloadAll();
        settleEvents();
        print::PrintOutput::setCaptureSink(oldSink_);
    }

    void exec(const QString& sql) { database->Execute(sql); }
    void payee(int no, int payer, const char* name, const char* type, const char* tin, const char* dept, bool us,
               const char* zip, const char* city, const char* state, bool tinNotice) {
        database->Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, PayeeName2, TaxIdType, PayeeTaxId, "
                          "DeptNo, Ctry_Code, PayeeZip, PayeeCity, PayeeState, PayeeStr, TIN_Not) "
                          "VALUES (?, ?, ?, 'C/O BOOKS', ?, ?, ?, ?, ?, ?, ?, '9 OAK AVE', ?)",
                          {Value(qint64(no)), Value(qint64(payer)), Value(name), Value(type), Value(tin), Value(dept),
                           Value(us), Value(zip), Value(city), Value(state), Value(tinNotice)});
    }

    // The payer screen on payer `no`.
    PayerStandIn& currentPayer(int no) {
        auto& payers = ui::Forms::get<PayerStandIn>();
        payers.datPayers.Refresh();
        payers.goTo(no);
        return payers;
    }

    // The per-payer print form as the print selection opens it for payer `no`.
    f1099::PayerPrintScreen& payerScreen(const f1099::FormPrintConfig& config, int no = 1) {
        currentPayer(no);
        ScriptedDialogs count;
        count.message("This Payer has", mb::OK);
        ui::Form* selection = ui::Forms::getByName(screens::frm1099PrintSelect);
        EXPECT_EQ(f1099::setUpPrintRun(*f1099::printFormTypeOfCode(QString::fromLatin1(config.code)), *selection),
                  f1099::SetupResult::Counted);
        auto* s = dynamic_cast<f1099::PayerPrintScreen*>(ui::Forms::findByName(config.payerScreen.name));
        EXPECT_NE(s, nullptr);
        return *s;
    }

    // The amount screen of the form type over payee `payeeNo` of payer 1, on
    // its amount record `index` (0 the first).
    f1099::AmountScreen& amountScreen(const f1099::FormPrintConfig& config, int payeeNo, int index = 0) {
        currentPayer(1);
        auto& payees = ui::Forms::get<f1099::entrytest::PayeeStandIn>();
        payees.datPayees.Refresh();
        payees.goTo(payeeNo);
        payees.Show();
        for (const f1099::PayeeZoomTarget& t : f1099::payeeZoomTable())
            if (QLatin1String(t.screen) == QLatin1String(config.amountScreen))
                f1099::openPayeeAmountScreen(payees, t, 1, payeeNo);
        settleEvents();
        auto* amounts = dynamic_cast<f1099::AmountScreen*>(ui::Forms::findByName(config.amountScreen));
        EXPECT_NE(amounts, nullptr);
        amounts->datDollars.Recordset().MoveFirst();
        for (int i = 0; i < index; ++i) amounts->datDollars.Recordset().MoveNext();
        return *amounts;
    }

    // The per-payee print form over that amount screen.
    f1099::PayeePrintScreen& payeeScreen(const f1099::FormPrintConfig& config, int payeeNo, int index = 0) {
        amountScreen(config, payeeNo, index).cmdPrint1099.Press();
        settleEvents();
        auto* s = dynamic_cast<f1099::PayeePrintScreen*>(ui::Forms::findByName(config.payeeScreen.name));
        EXPECT_NE(s, nullptr);
        return *s;
    }

    // The standard prompts of a per-payer run, answered: all departments or
    // `department`, originals or corrected forms.
    static void departmentAndOriginals(ScriptedDialogs& d, const QString& form, const QString& department = QString(),
                                       bool originals = true) {
        const QString title = "Print Form " + form + " for all Departments or Specify One Department";
        if (department.isEmpty()) {
            d.message("Print " + form + " for all Departments of this Payer?", mb::Yes, title);
        } else {
            d.message("Print " + form + " for all Departments of this Payer?", mb::No, title);
            d.input("Please enter the Department No. / Name for which to print Form " + form, department,
                    "Enter a Department No. or Name");
        }
        d.message("Print Form 1099 originals only?", originals ? mb::Yes : mb::No, "Print Form 1099");
    }
    // A copy's own prompt: year digits on Copy A, truncation on Copy B.
    static void copyPrompt(ScriptedDialogs& d, int copy, bool yes) {
        if (copy == 1)
            d.message("Do you wish to print a 2 digit year or a 4 digit year on Copy A?", yes ? mb::Yes : mb::No,
                      "Number of digits of year to print on Copy A of Form 1099?");
        if (copy == 2)
            d.message("Do you wish to truncate SSNs on Recipient's CopyB?", yes ? mb::Yes : mb::No,
                      "Truncate SSNs on Recipient's Copy of Form 1099?");
    }

    // One per-payer copy run of form `form`, over all departments' originals
    // unless told otherwise; `yes` answers the copy's own prompt.
    const print::PrintJob& printPayerCopy(f1099::PayerPrintScreen& s, const QString& form, int copy, bool yes = true,
                                          const QString& department = QString(), bool originals = true) {
        jobs.clear();
        ScriptedDialogs d;
        departmentAndOriginals(d, form, department, originals);
        copyPrompt(d, copy, yes);
        button(s, copy).click();
        EXPECT_EQ(jobs.size(), 1u);
        return jobs.at(0);
    }
    const print::PrintJob& printPayeeCopy(f1099::PayeePrintScreen& s, int copy, bool yes = true) {
        jobs.clear();
        ScriptedDialogs d;
        copyPrompt(d, copy, yes);
        button(s, copy).click();
        EXPECT_EQ(jobs.size(), 1u);
        return jobs.at(0);
    }

    static print::DMWin& button(f1099::FormPrintScreen& s, int n) {
        print::DMWin* b[] = {&s.DMWin1, &s.DMWin2, &s.DMWin3, &s.DMWin4, &s.DMWin5};
        return *b[n - 1];
    }

    TempProgramFolder folder;
    TempCurrentFolder cwd;
    std::unique_ptr<db::Database> database;
    std::vector<print::PrintJob> jobs;

private:
    print::PrintOutput::CaptureSink oldSink_;
};

// Both three-up form types print fields 1 to 27 a form, 0 to 27 the totals page.
constexpr int FormFields = 27;

inline f1099::PrintField rowOf(const f1099::FormPrintConfig& config, f1099::PrintRoutine r, int field) {
    for (const f1099::PrintField& f : f1099::routineFields(config, r))
        if (f.field == field) return f;
    return {};
}

// Field `field` of form `form` on a page; a recipient copy draws every item
// twice in a row (`drawings` 2).
inline const print::PrintItem& itemAt(const print::PrintPage& page, int field, int form = 0, int drawings = 1) {
    return page.items.at(size_t((form * FormFields + field - 1) * drawings));
}
inline QString textAt(const print::PrintPage& page, int field, int form = 0, int drawings = 1) {
    return itemAt(page, field, form, drawings).text;
}
inline QString totalAt(const print::PrintPage& page, int field) { return page.items.at(size_t(field)).text; }

// Every field of form `form` lies at its table position moved down by `dy`;
// with `drawings` 2 each is drawn again 7.366 inches below its table Y.
inline void expectPlaced(const f1099::FormPrintConfig& config, const print::PrintPage& page, f1099::PrintRoutine r,
                         int copy, int form, double dy, int drawings = 1) {
    for (int field = 1; field <= FormFields; ++field) {
        const auto p = f1099::fieldPosition(rowOf(config, r, field), copy);
        const print::PrintItem& it = itemAt(page, field, form, drawings);
        EXPECT_DOUBLE_EQ(it.left, p.x) << "copy " << copy << " field " << field;
        EXPECT_NEAR(it.top, p.y + dy, 1e-9) << "copy " << copy << " field " << field;
        EXPECT_DOUBLE_EQ(it.width, 4.5);
        EXPECT_DOUBLE_EQ(it.fontSize, 10);
        EXPECT_EQ(it.fontName, "Courier New");
        if (drawings == 2) {
            const print::PrintItem& again = page.items.at(size_t((form * FormFields + field - 1) * 2 + 1));
            EXPECT_DOUBLE_EQ(again.left, p.x) << "field " << field;
            EXPECT_NEAR(again.top, p.y + 7.2 + 0.166, 1e-9) << "second copy, field " << field;
            EXPECT_EQ(again.text, it.text);
        }
    }
}

// The totals page's fields lie at their table positions 0.1 inch down.
inline void expectTotalsPlaced(const f1099::FormPrintConfig& config, const print::PrintPage& totals, int copy) {
    ASSERT_EQ(totals.items.size(), size_t(FormFields + 1));
    for (int field = 0; field <= FormFields; ++field) {
        const auto p = f1099::fieldPosition(rowOf(config, f1099::PrintRoutine::PerPayer, field), copy);
        EXPECT_DOUBLE_EQ(totals.items[size_t(field)].left, p.x) << field;
        EXPECT_NEAR(totals.items[size_t(field)].top, p.y + 0.1, 1e-9) << field;
    }
}

// The items of form `form` of a page holding `count` fields a form from
// field `first`, or the whole page.
inline std::vector<printing::FormItem> formItems(const print::PrintPage& page, int first, int count, int form = 0) {
    std::vector<printing::FormItem> out;
    for (int i = 0; i < count; ++i) out.push_back({first + i, page.items.at(size_t(form * count + i))});
    return out;
}

// A recipient page's two drawings of its one form: the first and the second copy.
inline std::pair<std::vector<printing::FormItem>, std::vector<printing::FormItem>> recipientCopies(
    const print::PrintPage& page) {
    std::pair<std::vector<printing::FormItem>, std::vector<printing::FormItem>> out;
    for (int f = 1; f <= FormFields; ++f) {
        out.first.push_back({f, page.items.at(size_t((f - 1) * 2))});
        out.second.push_back({f, page.items.at(size_t((f - 1) * 2 + 1))});
    }
    return out;
}

// The recipient's sheet: the first copy at the top, the second where the run
// draws it again.
constexpr printing::Sheet RecipientSheet{2, {0, 7.236, 0, 0}};

// A three-up sheet's Copy A year picture: only the year digits in each form's
// calendar-year box, its frame a region that is not drawn.
inline void expectYearPicture(const QString& stem, const QString& year) {
    expectFormDrawing({stem, printing::ThreeUp, {"form", "year"}, {"payer", "box1"}, {year}});
    const QString svg = pictureText(stem);
    EXPECT_EQ(svg.count(QStringLiteral("<text ")), 3) << stem.toStdString();
    EXPECT_EQ(svg.count(QStringLiteral(">") + year + QStringLiteral("</text>")), 3) << stem.toStdString();
    EXPECT_FALSE(svg.contains(QStringLiteral("class=\"box\""))) << stem.toStdString();
}

// Every item of a Copy A form lies in its form's frame on the year picture;
// `beyond` are the fields the red stock's lower forms print lower than the
// frame reaches in that slot (near the sheet's bottom edge).
inline void expectOnYearPicture(const std::string& what, const QString& stem, int slot,
                                std::vector<printing::FormItem> items, const std::vector<int>& beyond = {}) {
    std::erase_if(items, [&](const printing::FormItem& it) {
        return std::find(beyond.begin(), beyond.end(), it.field) != beyond.end();
    });
    expectItemsInBoxes({what, stem, slot, items, [](int) { return QStringLiteral("form"); }, 8});
}

}  // namespace tw::test
