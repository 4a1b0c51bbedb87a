#pragma once
// The submitter settings of the W-2 filing screen, kept from one use of the
// screen to the next in "W2Input.txt" in the current folder: 19 lines, each
// ended by CR LF, each the text of one field or a fixed word for a choice.
// The submitter PIN is never kept: its line is written empty, and a PIN found
// there in a file written by an older version is read back once.
#include "platform/core/ReplacingFile.h"
#include <QString>
#include <QStringList>
#include <optional>

namespace tw::w2::efile {

// Kind of submitter as the settings file codes it.
enum class SubmitterKind { AccountingFirm, SelfPreparer, ServiceBureau, ParentCompany, Other };

struct SubmitterSettings {
    QString name;             // line 1
    QString ein;              // line 2
    bool usAddress = true;    // line 3
    QString suite;            // line 4
    QString address;          // line 5
    QString city;             // line 6
    QString state;            // line 7
    QString zipCode;          // line 8
    QString zipExtension;     // line 9
    QString foreignProvince;  // line 10
    QString foreignPostalCode;  // line 11
    QString pin;              // line 12 (read only; written empty)
    QString countryCode;      // line 13
    QString contactName;      // line 14
    QString contactPhone;     // line 15
    QString contactFax;       // line 16
    QString contactEmail;     // line 17
    bool viaEmail = false;    // line 18
    SubmitterKind kind = SubmitterKind::AccountingFirm;  // line 19
};

constexpr int SettingsLineCount = 19;
QString settingsFileName();  // "W2Input.txt"

// The letter of line 19: "A", "S", "B", "P" or "O".
QString settingsKindLetter(SubmitterKind k);
SubmitterKind settingsKindOf(const QString& letter);

// The 19 lines the settings file holds (line 12 empty).
QStringList settingsLines(const SubmitterSettings& s);
// Reads the lines by the file's rules, as many as there are: a line the file
// does not hold, or one that is not text (a control character, or bytes
// that are no character), takes its default, that of a screen opened
// without a settings file (an empty field, "U.S. Address", "via U.S. Postal
// Service", "Accounting Firm"). Lines 10, 11 and 13 are taken only with a
// foreign address.
SubmitterSettings parseSettingsLines(const QStringList& lines);

// Writes the file (replacing an earlier one; never through a link at its name).
OwnFileWrite writeSettingsFile(const QString& path, const SubmitterSettings& s, int* why = nullptr);
// The file's lines split at CR LF (or LF); nothing when it does not exist or
// cannot be read, and nothing with `refusal` set when what stands at its
// name is no settings file (a folder, a file longer than one can be).
std::optional<QStringList> readSettingsFileLines(const QString& path, QString* refusal = nullptr);

}  // namespace tw::w2::efile
