#pragma once
// The federal records of the W-2 filing file: RA (submitter), RE (employer),
// RW (employee wage), RO (employee optional), RT and RU (employer totals) and
// RF (final), each 512 characters without its line end. Every record is built
// from one table of its fields; the amounts of RW/RO and of RT/RU come from a
// single table of amount items, so a total is always written from the very
// amounts its wage records carry.
//
// Each record is a field table of the filing layer (filing/RecordLayout.h).
// Every builder throws filing::FieldError when a value does not fit its field;
// nothing is cut and no negative amount is written. The RW record also
// refuses the Social Security amounts the SSA rejects.
#include "platform/core/Currency.h"
#include "w2/W2Boxes.h"
#include "w2/W2Rows.h"
#include "filing/FixedFields.h"
#include "filing/RecordLayout.h"
#include "filing/StateTable.h"
#include "platform/core/TaxYear.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

namespace tw::w2::efile {

// ---------------------------------------------------------------------------
// Inputs

// What kind of file the run writes.
struct Filing {
    bool stateFiling = false;   // false: the federal EFW2 file
    QString state;              // state abbreviation of a state filing, e.g. "CT"
    QString taxYear = taxYearText();  // the year chosen on the screen

    // The state's row of the state table (filing/StateTable.h); the federal
    // row for a federal filing.
    const filing::StateRow& row() const { return filing::rowOrFederal(stateFiling ? state : QString()); }
    const filing::W2StateRules& rules() const { return row().w2; }
    // Some states' filings build the employee records but write no RW, RO,
    // RT or RU record.
    bool writesEmployeeRecords() const { return rules().employeeRecords; }
};

// The submitter block typed on the filing screen.
struct Submitter {
    QString ein;                 // 9 digits
    QString pin;                 // up to 8 characters
    QString softwareVendorCode;  // program setting, up to 4 characters, blank by default
    bool resubmission = false;
    QString resubCode;           // resub wage file identifier, up to 6
    QString name;                // up to 57
    QString locationAddress;     // suite or attention line, up to 22
    QString deliveryAddress;     // up to 22
    QString city;                // up to 22
    QString state;               // 2
    QString zip;                 // 5
    QString zipExtension;        // 4
    QString foreignProvince;     // up to 23
    QString foreignPostalCode;   // up to 15
    QString countryCode;         // 2
    QString contactName;         // up to 27
    QString contactPhone;        // as typed; only its digits are written
    QString contactEmail;        // up to 40
    QString preparerCode;        // "A", "L", "S", "P" or "O"
};

// The rows of the W-2 database as stored (w2/W2Rows.h).
using Employer = EmployerRow;
using Employee = EmployeeRow;
using W2Amounts = W2AmountRow;
using Box12Entry = tw::w2::Box12Entry;

// Readers of the current row of a record set. A column without a value reads
// as an empty text, 0 or No, as everywhere in the W-2 database.
using tw::w2::readEmployer;
using tw::w2::readEmployee;
using tw::w2::readW2Amounts;

// The RE kind of employer: "T", "S", "Y", "F" from the first kind-of-employer
// box of the employer that is checked, else "N".
QString kindOfEmployerCode(const Employer& e);

// ---------------------------------------------------------------------------
// Amount elements: the 41 employer totals, index 0 to 40.

// The elements are those of the W-2 box table (w2/W2Boxes.h).
using namespace tw::w2::efw2;
using Amounts = std::array<tw::Currency, ElementCount>;

// The element of a stored box 12 code, as the box 12 code table
// (w2/Box12Codes.h) gives it ("D " -> Code_D, "A " and "B " -> Code_AB); 0
// for the codes it carries nowhere (J, K, L, P, blank) and for a code it does
// not know (lower case, a letter without its trailing blank).
int box12Element(const QString& code);

// The amounts one W-2 adds to its employer's totals, each taken to the cent as
// the records write it. Every box 12 line counts: lines repeating a code are
// added together. A household employer's code CC stays zero.
Amounts w2ElementAmounts(const W2Amounts& w2, const Employer& employer);

// The employer's counts and totals, reset for each employer.
class EmployerTotals {
public:
    // One W-2 processed (RW count + 1); roWritten: its RO record was written.
    void add(const Amounts& w2, bool roWritten);
    void reset() { *this = EmployerTotals(); }

    const Amounts& sums() const { return sums_; }
    tw::Currency operator[](int element) const { return sums_.at(element); }
    qint64 rwCount() const { return rwCount_; }
    qint64 roCount() const { return roCount_; }

private:
    Amounts sums_{};
    qint64 rwCount_ = 0;
    qint64 roCount_ = 0;
};

// Run-wide state totals written by the Connecticut and Pennsylvania RF.
struct RunStateTotals {
    tw::Currency stateWages, stateTax;
};

// ---------------------------------------------------------------------------
// Record builders. Each returns the 512 characters without CR LF; an empty
// optional means the filing writes no such record.

QString buildRA(const Submitter& s, const Filing& f);
// The header line that opens an Illinois state file (512 characters).
QString illinoisHeaderLine();
// `now` is the Maryland time stamp (positions 497-512). The contact e-mail is
// the employer's own, or `submitterEmail` for an employer without one.
QString buildRE(const Employer& e, const QString& submitterEmail, const Filing& f,
                const QDateTime& now = QDateTime::currentDateTime());
// Every amount is written from `amounts`, the w2ElementAmounts() of the W-2.
// Refused, naming the box, besides a value that does not fit: Social Security
// wages plus tips above the 2022 wage base, Social Security tax above its 2022
// maximum, and Medicare wages and tips below the Social Security wages plus
// tips while Social Security wages are reported. An SSN the SSA never issues
// (area 9xx, 666 or 000, group 00, serial 0000) is written as zeros.
QString buildRW(const Employee& employee, const Amounts& amounts);
// The same record built in `rec` (an "RW" record of 512), for a run that
// writes one after the other; valid until `rec` is built again.
const QByteArray& buildRW(filing::FixedRecord& rec, const Employee& employee, const Amounts& amounts);
QString buildRO(const Amounts& amounts);
// Why buildRW files zeros in place of the employee's stored SSN, in words a
// bookkeeper can act on ("no SSN is entered", "the SSN entered begins with
// 666, which the SSA never issues"); empty when the SSN is filed as stored
// (or is refused, not being nine digits).
QString ssnFiledAsZerosBecause(const QString& stored);
// Whether a wage record that buildRW built carries zeros in place of the SSN.
bool filesZerosForSsn(QByteArrayView rw);
// Whether the W-2's RO record carries any amount (and is to be written).
bool carriesOptionalAmount(const Amounts& amounts);
// Employer totals record; the Connecticut and Massachusetts short layout takes
// the employer's state wages and state income tax. None for MD and PA.
std::optional<QString> buildRT(const EmployerTotals& t, const Filing& f, tw::Currency stateWages = {},
                               tw::Currency stateTax = {});
// None when the employer wrote no RO record, and for MD and PA.
std::optional<QString> buildRU(const EmployerTotals& t, const Filing& f);
// None for Maryland.
std::optional<QString> buildRF(qint64 runRwCount, const RunStateTotals& run, const Filing& f);

// Whether the RT step adds the employer's state totals to the run's (CT, MD, PA).
bool addsToRunStateTotals(const Filing& f);

// Where the fields of each of these records stand, every variant on its own.
std::vector<filing::layout::RecordPlaces> federalRecordPlaces();

}  // namespace tw::w2::efile
