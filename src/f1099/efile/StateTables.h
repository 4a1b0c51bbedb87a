#pragma once
// The states of a 1099 state filing as data: the state code table with each
// state's combined federal/state code, and the name table of the files each
// state takes, with the form types it accepts and its support message.
#include <QDateTime>
#include <QString>

namespace tw::f1099::efile {

// The combined federal/state code of a state the program files for ("  " for
// a state that takes the file without one); a null text for any other state.
QString cfsfCodeOf(const QString& state);

struct StateFileNames {
    QString main;          // the name of the main output file
    QString addOn;         // the state's add-on return file; empty when none
    bool accepted = true;  // false: the state does not take the form type
    QString supportTitle;  // shown when not accepted
    QString supportText;
};

// The file names of a filing. `state` is empty for a federal filing; the
// transmitter BEN and the moment name the Iowa file.
StateFileNames stateFileNames(const QString& state, const QString& formCode, const QString& paymentYear,
                              const QString& transmitterBen = QString(), const QDateTime& now = QDateTime());

}  // namespace tw::f1099::efile
