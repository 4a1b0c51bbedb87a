#pragma once
// The printed summary of a 1099 filing run: a page per payer with that
// payer's counts and code totals, and a grand-total page for the whole run.
// Every amount code of the file has its line, H and J included.
#include "f1099/efile/FireRecords.h"
#include "filing/SummaryPage.h"

namespace tw::f1099::efile {

struct SummaryValues {
    const RunValues* run = nullptr;
    bool grandTotal = false;     // the page after the last payer
    PayerRow payer;              // payer page
    PayerTotals totals;          // the payer's, or the run's on the grand-total page
    qint64 payerRecords = 0;     // grand-total page
    QString outputFolder;        // ends in the separator
};

// The form's name as the summary prints it ("Form 1099-Misc").
QString summaryFormName(const QString& formCode);
filing::SummaryLines summaryLines(const SummaryValues& v);

}  // namespace tw::f1099::efile
