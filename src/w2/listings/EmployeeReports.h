#pragma once
// The employee data verification reports of the current employer, each a
// configuration of the listing runner (printing/Listing.h), and their screen
// frmPrintEmployees: the employee name and address listing (four employees a
// page) and the W-2 amount verification report (three W-2s a page, closed by
// the report totals), in one of four orders, for all departments or one.
#include "platform/core/Currency.h"
#include "platform/print/DMWin.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/EntryFields.h"
#include "platform/ui/Form.h"
#include "printing/Listing.h"
#include "w2/W2Rows.h"
#include "w2/print/W2Record.h"

#include <QHash>
#include <array>
#include <memory>
#include <vector>

namespace tw::w2 {

// ---- What both reports print ----

// The current employer as the page headers print it, read at the start of
// each run.
struct ReportEmployer {
    QString number;
    QString name;      // EmployerName1 trimmed
    QString tinLabel;  // "EIN: " for IdType "1", otherwise "SSN: "
    QString tin;       // NN-NNNNNNN or NNN-NN-NNNN by IdType
    QString record;    // how a stop's message names the employer
};
ReportEmployer reportEmployer(const EmployerRow& e);
// Reads the current employer of the employer screen (error 3021 without one);
// a row its screen would not have stored stops the report.
ReportEmployer currentReportEmployer();

// The report orders: 1 alphabetical, 2 SSN, 3 order of entry, 4 department
// then name.
struct ReportOrder {
    int formOrder;
    QString orderLine;
    QString orderBy;
};
const ReportOrder& reportOrder(int formOrder);

// The city line of an employee: for a US address city, state and ZIP code as
// stored, with " - " and the extension when there is one; otherwise city,
// foreign state, postal code and country code.
QString reportCityLine(const EmployeeRow& e);

// ---- Employee name and address listing ----

// The listing's name line: first, middle, last name and suffix, one blank
// apart.
QString listingName(const EmployeeRow& e);
printing::ListingDesign employeeListingDesign(std::shared_ptr<const ReportEmployer> employer, int formOrder);

// ---- W-2 amount verification report ----

// The report's name line: the given names padded to 16 characters, then the
// last name and suffix, shortened step by step to fit 40 characters.
QString amountReportName(const EmployeeRow& e);
// What the report's totals hold: the printed W-2s' amounts by total number
// 1 to 30 and the W-2s counted (W2Totals), and the employees printed.
struct AmountTotals {
    W2Totals sums;
    int employees = 0;
    // Adds one printed W-2 (error 94 when an amount it prints or sums holds
    // no value).
    void add(const W2AmountRow& w2);
};
// The sixty texts of one W-2's block, and of the totals block.
printing::ListingBlock amountBlock(const EmployeeRow& e, const W2AmountRow& w2);
printing::ListingBlock totalsBlock(const AmountTotals& t);

// One run's state: the employer, where the W-2s are read and the totals.
// Each employee's W-2s are read as the report comes to the employee, through
// one statement kept for the run, so a report of any length holds one
// employee's W-2s at a time.
struct AmountRun {
    ReportEmployer employer;
    std::shared_ptr<db::Connection> w2File;  // the file the screen's W-2s are on
    std::unique_ptr<db::Recordset> w2s;      // made at the first employee
    std::unique_ptr<W2AmountReader> readW2;  // its columns, found once
    AmountTotals totals;
    // The W-2s of employee `employeeNo`, in the order they were entered.
    std::vector<W2AmountRow> w2sOfEmployee(qint64 employeeNo);
};
printing::ListingDesign amountReportDesign(std::shared_ptr<AmountRun> run, int formOrder);

// ---- The screen ----

class frmPrintEmployees : public ui::Form {
    Q_OBJECT
public:
    frmPrintEmployees();
    void Form_Load() override;

    ui::Frame Frame2{this, QStringLiteral("Frame2"), QStringLiteral("(1) Select the Report to print")};
    ui::OptionButton Option4{&Frame2, QStringLiteral("Option4"), QStringLiteral("Listing of Employees")};
    ui::OptionButton Option5{&Frame2, QStringLiteral("Option5"), QStringLiteral("W-2 Dollar Verification Report")};
    ui::Frame Frame1{this, QStringLiteral("Frame1"), QStringLiteral("(2) Select the Report Order")};
    ui::OptionButton Option1{&Frame1, QStringLiteral("Option1"), QStringLiteral("Alphabetical Order")};
    ui::OptionButton Option2{&Frame1, QStringLiteral("Option2"), QStringLiteral("Soc. Sec. No. Order")};
    ui::OptionButton Option3{&Frame1, QStringLiteral("Option3"), QStringLiteral("Order of Entry")};
    ui::OptionButton Option6{&Frame1, QStringLiteral("Option6"), QStringLiteral("Department No.,   Employee Name")};
    ui::Frame Frame3{this, QStringLiteral("Frame3"), QStringLiteral("(3) Specify Print Report for")};
    ui::OptionButton Option7{&Frame3, QStringLiteral("Option7"), QStringLiteral("All Departments")};
    ui::OptionButton Option8{&Frame3, QStringLiteral("Option8"), QStringLiteral("One Specific Department")};
    ui::Label Label1{&Frame3, QStringLiteral("Label1"), QStringLiteral("Enter Department No:")};
    ui::MaskedEdit MaskEdBox1{&Frame3, QStringLiteral("MaskEdBox1")};
    print::DMWin DMWin1{this, QStringLiteral("DMWin1"), QStringLiteral("(4) Print the Report")};
    ui::CommandButton cmdSelectPrinter{this, QStringLiteral("cmdSelectPrinter"),
                                       QStringLiteral("Change the Selected Printer")};
    ui::CommandButton cmdClose{this, QStringLiteral("cmdClose"),
                               QStringLiteral("&Close / Exit from Data Verification Reports")};
    ui::DataControl Data1{this, QStringLiteral("Data1")};
    ui::DataControl Data2{this, QStringLiteral("Data2")};

    // The department the reports are limited to; empty for all departments.
    QString selectedDepartment() const { return department_; }

    // The print click; true when a report was printed.
    bool DMWin1_Click();
    bool PrintEmployeeListing(int formOrder);
    bool PrintDollarsListing(int formOrder);
    void Option7_Click();
    void Option8_Click();
    void cmdSelectPrinter_Click();
    void cmdClose_Click();

private:
    printing::ListingRun runFor(int formOrder, ui::OptionButton& order);
    // The current employer's number, and the department when the report is
    // for one: the parameters of the queries of a run.
    std::vector<Value> employeeParams(bool oneDepartment) const;
    QString department_;
    ui::OptionButton* chosenOrder_ = nullptr;
};

void registerListingScreens();

}  // namespace tw::w2
