#pragma once
// The summary page printed for each employer of a W-2 filing run: who sent
// the file, the employer, the number of employee records and the dollar totals
// that went into the file, and the state and local totals of a state filing.
// The page is a table of 52 positioned lines, drawn by the filing layer's
// summary page (filing/SummaryPage.h) as a document of its own.
#include "filing/SummaryPage.h"
#include "platform/core/Currency.h"

#include <QString>
#include <QStringList>
#include <array>

namespace tw::w2::efile {

struct SummaryInput {
    // Submitter fields as the screen shows them.
    QString submitterName, submitterSuite, submitterAddress, submitterCity, submitterState, submitterZip,
        submitterZipExtension, contactName, contactPhone;
    bool firstSubmissionChosen = true;
    bool resubmissionChosen = false;
    QString taxYear;
    QStringList outputFiles;  // full paths of the files the run writes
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

// The 52 lines of the page, in print order; the last names the first output
// file, and a line for each further file follows it.
filing::SummaryLines summaryLines(const SummaryInput& in);
// The page's first lines, the submitter's (rows 1 to 29), which are the same
// on every page of a run; and the page with those lines made once for the
// run: their texts are then shared by every page, not made for each.
filing::SummaryLines summarySubmitterLines(const SummaryInput& in);
filing::SummaryLines summaryLines(const SummaryInput& in, const filing::SummaryLines& submitterLines);

}  // namespace tw::w2::efile
