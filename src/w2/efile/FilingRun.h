#pragma once
// The W-2 electronic filing run behind the filing screen's Prepare button:
// checks the submitter block, asks the department filter and the filing
// scope, writes the EFW2 file (or one state's file with its add-on return) for
// the chosen employers and prints each employer's summary page.
//
// Every file of a run is written under a temporary name in the output folder
// and takes its own name only when the whole run is complete; a run that stops
// (a value that does not fit its field, a cancelled question, a database
// error) removes its unfinished files and leaves every earlier file as it was.
#include "filing/FilingRun.h"
#include "w2/efile/FederalRecords.h"
#include "platform/core/TaxYear.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace tw::print {
class Printer;
}

namespace tw::w2::efile {

// What the run reads from the filing screen.
struct FilingRequest {
    Submitter submitter;               // the fields as the screen shows them
    bool firstSubmissionChosen = true; // "No, this is the first time ..."
    bool resubmissionChosen = false;   // "Yes, it is being resubmitted."
    QString taxYear = taxYearText();
    QString outputFolder;              // as typed; its closing separator is added
    std::vector<qint64> employers;     // keys, in the order chosen
};

// The field the screen puts the focus on after a refused check.
enum class RunFocus { None, SubmitterEIN, SubmitterPIN, TaxYear, ResubCode, ContactName, ContactPhone, OutputFolder, Close };

using FilingResult = filing::RunResult<RunFocus>;

// Runs one filing over the W-2 database at `databasePath`, printing the
// summary pages on `printer`. `now` gives the moment of the run (file names
// and time stamps); by default the clock.
FilingResult runFiling(const FilingRequest& request, const QString& databasePath, print::Printer& printer,
                       const std::function<QDateTime()>& now = [] { return QDateTime::currentDateTime(); });

}  // namespace tw::w2::efile
