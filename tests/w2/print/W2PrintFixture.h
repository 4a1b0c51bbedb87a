#pragma once
// A program folder with the W-2 database of one employer (three employees,
// one of them with two W-2s), stub form pictures, and every print job
// captured instead of printed.
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "platform/db/Database.h"
#include "platform/print/PrintOutput.h"
#include "platform/ui/Form.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "w2/entry/EmployeeScreen.h"
#include "w2/entry/EmployerScreen.h"
#include "w2/entry/W2DollarsScreen.h"
#include "w2/print/W2PrintScreens.h"

#include <gtest/gtest.h>
#include <vector>

namespace tw::test {

class W2PrintFixture : public ::testing::Test {
protected:
    void SetUp() override {
        app::prepareProgramFolder(folder.path());
        oldSink_ = print::PrintOutput::captureSink();
        print::PrintOutput::setCaptureSink([this](const print::PrintJob& j) { jobs.push_back(j); });
        app::registerScreens();
        fillDatabase();
    }
    void TearDown() override {
        ui::Forms::unloadAll();
        settleEvents();
        print::PrintOutput::setCaptureSink(oldSink_);
    }

    void fillDatabase() {
        auto db = db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"));
        db->Execute("INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer, Country, "
                    "AddressLine1, City, State, EmployerZipCode, EmployerZipCodeExt, StateId, DIPP_No, FLIPP_No) "
                    "VALUES (1, 'ACME TOOLS', '1', '123456789', 'R', 'Y', '2 ELM ST', 'BOSTON', 'MA', '02101', '1234', "
                    "'MA1234', '', '')");
        struct Person {
            int no;
            const char *first, *middle, *last, *ssn, *dept;
            int statutory;
        } people[] = {{10, "JOHN", "", "BAKER", "111223333", "ADMIN", 1},
                      {11, "MARY", "ANN", "ADAMS", "222334444", "SALES", 0},
                      {12, "PAUL", "", "CLARK", "333445555", "ADMIN", 0}};
        for (const Person& p : people)
            db->Execute("INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, MiddleName, LastName, SSN, "
                        "DepartmentNo, AddressLine1, City, State, ZipCode, StatEmp, Box16AState) "
                        "VALUES (?, 1, ?, ?, ?, ?, ?, '9 OAK AVE', 'SALEM', 'MA', '01970', ?, 'MA')",
                        {Value(qint64(p.no)), Value(p.first), Value(p.middle), Value(p.last), Value(p.ssn),
                         Value(p.dept), Value(p.statutory != 0)});
        struct W2 {
            int employee;
            const char *fed, *stateA, *localityA, *stateB, *localityB, *code1, *amount1;
        } w2s[] = {{11, "1000", "MA", "", "", "", "D ", "100"},
                   {11, "2000", "MA", "", "", "", "DD", "300"},
                   {10, "500.5", "CT", "", "NY", "YONKERS", "", "0"},
                   {12, "300", "NY", "ALBANY", "", "", "EE", "50"}};
        for (const W2& w : w2s)
            db->Execute("INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages, FITWH, SSWages, SSTax, "
                        "MedicareWages, MedicareTax, Box13Desc1, Box13Amt1, Box14Desc1, Box14Amt1, Box16AState, "
                        "Box17A, Box19ALocalName, Box16BState, Box17B, Box19BLocalName) "
                        "VALUES (1, ?, ?, 10, ?, 6.2, ?, 1.45, ?, ?, 'SDI', 2.5, ?, ?, ?, ?, ?, ?)",
                        {Value(qint64(w.employee)), Value(Currency::parse(w.fed)), Value(Currency::parse(w.fed)),
                         Value(Currency::parse(w.fed)), Value(w.code1), Value(Currency::parse(w.amount1)),
                         Value(w.stateA), Value(Currency::parse(w.fed)), Value(w.localityA), Value(w.stateB),
                         Value(Currency::parse(w.fed)), Value(w.localityB)});
    }

    // The employer screen's W-2 print-run setup, told the employer's count of
    // W-2s, and the all-employee print screen it opens.
    w2::frmPrintAllW2* openPrintAllW2(ScriptedDialogs& d, int w2Count) {
        auto& er = ui::Forms::get<w2::frmEmployersDE>();
        er.Show();
        d.message(QStringLiteral("This Employer has %1 W-2(s) to be printed.").arg(w2Count), ui::mb::OK,
                  "Print Form W-2");
        er.cmdPrintW2.Press();
        settleEvents();
        return ui::Forms::find<w2::frmPrintAllW2>();
    }
    // The employer, its first employee (ADAMS), that one's first W-2 on the
    // W-2 amount screen (left in `amounts`), and its print screen.
    w2::frmPrintW2* openPrintW2(w2::frmW2DollarsDE** amounts = nullptr) {
        auto& er = ui::Forms::get<w2::frmEmployersDE>();
        er.Show();
        er.cmdZoom.Press();
        settleEvents();
        auto* ee = ui::Forms::find<w2::frmEmployeesDE>();
        if (!ee) return nullptr;
        ee->cmdZoom.Press();
        settleEvents();
        auto* wd = ui::Forms::find<w2::frmW2DollarsDE>();
        if (amounts) *amounts = wd;
        if (!wd) return nullptr;
        wd->cmdPrint.Press();
        settleEvents();
        return ui::Forms::find<w2::frmPrintW2>();
    }

    TempProgramFolder folder;
    TempCurrentFolder cwd;
    std::vector<print::PrintJob> jobs;

private:
    print::PrintOutput::CaptureSink oldSink_;
};

// Whether a screen's window offers no minimise and maximise buttons.
inline bool withoutMinMaxButtons(const QWidget& w) {
    const Qt::WindowFlags f = w.windowFlags();
    return f.testFlag(Qt::CustomizeWindowHint) && !f.testFlag(Qt::WindowMinimizeButtonHint) &&
           !f.testFlag(Qt::WindowMaximizeButtonHint);
}

// The item drawn for a field: the items of a W-2 are its fields 1 to 54 in
// order, from `first` on.
inline const print::PrintItem& fieldItem(const print::PrintPage& page, int field, int first = 0) {
    return page.items.at(size_t(first + field - 1));
}

}  // namespace tw::test
