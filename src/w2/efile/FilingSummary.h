#pragma once
// The summary page printed for each employer of a W-2 filing run: who sent
// the file, the employer, the number of employee records and the dollar totals
// that went into the file, and the state and local totals of a state filing.
// The page is a table of 52 positioned lines, drawn through the printer
// drawing interface as a document of its own.
#include "platform/core/Currency.h"

#include <QString>
#include <array>
#include <vector>

namespace tw::print {
class Printer;
}

namespace tw::w2::efile {

struct SummaryInput {
    // Submitter fields as the screen shows them.
    QString submitterName, submitterSuite, submitterAddress, submitterCity, submitterState, submitterZip,
        submitterZipExtension, contactName, contactPhone;
    bool firstSubmissionChosen = true;
    bool resubmissionChosen = false;
    QString taxYear;
    QString outputFolder;
    // Employer fields, padded to their widths as the RE record has them.
    QString employerName, employerSuite, employerAddress, employerCity, employerState, employerZip,
        employerZipExtension, employerEin;
    qint64 rwCount = 0;
    // Employer totals: federal wages, federal tax, SS wages, SS tax, Medicare
    // wages, Medicare tax, SS tips, advance EIC, dependent care, and box 12
    // codes D, E, F, G and H, in the order the page lists them.
    std::array<tw::Currency, 14> totals{};
    bool stateFiling = false;
    QString state;
    tw::Currency stateWages, stateIncomeTax, localWages, localIncomeTax;
};

struct SummaryLine {
    int column;  // characters of 0.1 inch from the left edge of the printable area
    int row;     // lines of 1/6 inch from the top edge of the sheet (row 1 at the top)
    QString text;
};

// The 52 lines of the page, in print order.
std::vector<SummaryLine> summaryLines(const SummaryInput& in);

// "################.00" with its leading blanks removed, right-justified in 19.
QString summaryAmount(tw::Currency amount);

// Draws the lines as one document: Courier New 12 bold, x = column * 144
// twips, y = (row - 1) * 240 twips less the printer's top offset.
void printSummaryPage(print::Printer& printer, const std::vector<SummaryLine>& lines);

}  // namespace tw::w2::efile
