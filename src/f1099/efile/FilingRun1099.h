#pragma once
// The 1099 electronic filing run behind the filing screen's Prepare button:
// checks the screen's choices and the transmitter data, asks the department
// filter and the filing scope, writes the filing file of one form type for
// the chosen payers (or one state's file with its add-on return) and prints
// a summary page per payer and a grand-total page.
//
// Every file of a run is written under a temporary name and takes its own
// name only when the whole run is complete; a run that stops (a value that
// does not fit its field, a state id that fails its check, a cancelled
// question, a database error) removes its unfinished files and leaves every
// earlier file as it was.
#include "f1099/efile/FireRecords.h"
#include "filing/FilingRun.h"

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace tw::print {
class Printer;
}

namespace tw::f1099::efile {

struct FilingRequest {
    RunValues values;             // the screen's choices and the transmitter data; the scope is asked
    // Without the payer screen: the payer row whose transmitter data the run
    // reads from the database as it starts, in the place of `values`'.
    std::optional<qint64> storedTransmitterOf;
    bool magneticDisk = false;    // "No, it is being filed on magnetic disk"
    QString outputFolder;         // as typed
    std::vector<qint64> payers;   // the keys of the selected payers, in list order
};

// Where the screen puts the focus after a refused check.
enum class RunFocus { None, PayerEdit, TransmitterTin, PaymentYear, MediaNumber, ContactName, ContactPhone, OutputFolder, Close };

using FilingResult = filing::RunResult<RunFocus>;

FilingResult runFiling(const FilingRequest& request, const QString& databasePath, print::Printer& printer,
                       const std::function<QDateTime()>& now = [] { return QDateTime::currentDateTime(); });

}  // namespace tw::f1099::efile
