#pragma once
// The state side of a W-2 state filing: which state line of a W-2 is filed,
// what the state records take from it, the employer's state totals, the state
// wage record "RS" after each filed W-2 and the state total record "RV" at the
// end of the employer's block. Plain functions of their inputs: the run reads
// the database and the answers and hands them in; every record comes back as
// its text (without the line end), every field checked by the fixed-field layer
// (FieldError when a value does not fit).
#include "filing/FilingRun.h"
#include "platform/core/Currency.h"
#include "w2/efile/FederalRecords.h"
#include "w2/efile/StateAnswers.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <stdexcept>

namespace tw::w2::efile {

// ---------------------------------------------------------------------------
// Inputs

// The run's state filing: state abbreviation ("OH"), its two-digit EFW2 state
// code ("39"), the tax year chosen on the screen ("2022") and the moment the
// records are written (the Maryland time stamps).
struct StateFiling {
    QString state;
    QString efw2StateCode;
    QString taxYear;
    QDateTime now;
};

// What the state side reads from one W-2 amount record: its state lines
// A and B (W2StateLine, w2/W2Rows.h), box 14 lines and FedWages (Ohio).
using W2StateData = W2AmountRow;
using W2StateLine = tw::w2::W2StateLine;

// The employee's name and address fields as the RW record carries them, and
// the money fields the RS layouts repeat.
struct RsEmployee {
    QString ssn;
    QString firstName;
    QString middleName;
    QString lastName;
    QString suffix;
    QString locationAddress;
    QString deliveryAddress;
    QString city;
    QString state;               // blank for a foreign address
    QString zipCode;
    QString zipExtension;
    QString foreignStateProvince;  // blank for a US address
    QString foreignPostalCode;
    QString countryCode;
    tw::Currency federalWages;     // box 1
    tw::Currency federalIncomeTax; // box 2
    tw::Currency box12CodeD;       // sum of the box 12 code D amounts
    bool retirementPlan = false;   // PenPlan
};

// The employer fields the state records and returns read (as the RE record
// builds them; state and ZIP are blank for a foreign address).
struct StateEmployer {
    QString ein;               // 9 digits
    QString idType;            // IdType as stored ("1": an EIN)
    QString name;              // EmployerName1
    QString secondName;        // EmployerName2
    QString locationAddress;
    QString deliveryAddress;
    QString city;
    QString state;
    QString zipCode;
    QString zipExtension;
    QString signerName;
    QString signerTitle;
    QString contactPhone;      // 10 digits
};

// The state inputs from the rows and records the run already has:
// the employer fields of an Employers row (state and ZIP blank for a foreign
// address, the signer title cut to its first 15 characters);
StateEmployer stateEmployer(const Employer& employer);
// the employee fields exactly as the W-2's RW record carries them (positions
// 3-187 and the retirement plan indicator), with the box 1, box 2 and code D
// amounts of the W-2 as that record writes them.
RsEmployee rsEmployee(const QString& rwRecord, const Amounts& amounts);
// The same of the RW record's bytes as the file takes them.
RsEmployee rsEmployee(const QByteArray& rwRecord, const Amounts& amounts);
// The same into `into`, whose texts keep their buffers: a run fills one for
// each of its W-2s.
void rsEmployee(const QByteArray& rwRecord, const Amounts& amounts, RsEmployee& into);

// ---------------------------------------------------------------------------
// Employee state data

enum class StateLine { None, A, B };

// Line A when it names the filed state, else line B when it does, else None
// (the W-2 is not filed). Exact comparison: case and blanks count.
StateLine chooseStateLine(const W2StateData& w2, const QString& state);

// The run stops with this message when a W-2's state data cannot be filed
// (Indiana county code, Oklahoma state id, Vermont account number).
struct StateDataStop : filing::StateEntryStop {
    StateDataStop(QString title, QString text, bool errorIcon);
    bool errorIcon = false;  // the message takes the error icon
};

// What the RS record and the state totals take from one filed W-2.
struct EmployeeStateValues {
    StateLine line = StateLine::None;
    QString accountNumber;             // cleaned and padded by the state's rule
    tw::Currency stateWages;
    tw::Currency stateIncomeTax;       // Maryland: state plus local income tax
    tw::Currency localWages;
    tw::Currency localIncomeTax;
    QString countyCode;                // Indiana: right-justified in 2
    tw::Currency ohioFederalWages;     // Ohio: FedWages
    QString schoolDistrict;            // Ohio: first 4 characters of the locality
    bool bothLinesOhio = false;        // Ohio: line A chosen and line B is Ohio too
    tw::Currency ohioLineBLocalWages;
    tw::Currency ohioLineBLocalIncomeTax;
    QString ohioLineBSchoolDistrict;
    // Box 14 state items (MA, NJ, OR filings); zero when the line does not match.
    tw::Currency maPaidFamilyLeave;
    tw::Currency njUiWfSwf;
    tw::Currency njDisability;
    tw::Currency njFamilyLeave;
    tw::Currency orTransitWages;
    tw::Currency orTransitWithheld;
};

// The state employer account number text of `state` for a line's state id
// (West Virginia takes the employer EIN). Throws StateDataStop for an Oklahoma
// id of a length other than 13 or 15 and a Vermont id without exactly 8 digits.
QString stateAccountNumber(const QString& state, const QString& stateId, const QString& employerEin,
                           StateLine line);

// The values of the chosen line of `w2` (line None when it names no filed state).
// Throws StateDataStop as stateAccountNumber does, and for an Indiana locality
// that is not a county code 1 to 92.
EmployeeStateValues makeEmployeeStateValues(const W2StateData& w2, const StateFiling& filing,
                                            const QString& employerEin);

// The employer's state totals: sums over the W-2s added, which are the W-2s
// filed for the state (the run adds only those that pass its department filter).
struct EmployerStateTotals {
    tw::Currency stateWages;
    tw::Currency stateIncomeTax;
    tw::Currency localWages;
    tw::Currency localIncomeTax;
    tw::Currency orTransitWages;
    tw::Currency orTransitWithheld;
    QString accountNumber;     // account number text of the last W-2 added
    qint64 w2Count = 0;        // W-2s added
};

// The Box14Amt columns of `w2` whose amounts the state's box 14 items take
// (the lines their descriptions name), in the order of the state's items.
QStringList box14AmountColumns(const W2StateData& w2, const filing::W2StateRules& rules);

// Adds one filed W-2 (its data and the values made from it) to the totals.
// Does nothing for values without a chosen line.
void addToStateTotals(EmployerStateTotals& totals, const W2StateData& w2,
                      const EmployeeStateValues& values, const QString& state);

// ---------------------------------------------------------------------------
// State wage record "RS"

// True for the states with a W-2 state filing: each takes the RS layout its
// row names.
bool hasStateWageLayout(const QString& state);

// The RS record of one filed W-2, and in an Ohio filing with both lines Ohio
// the second Ohio line after it: one or two 512-character lines.
QStringList stateWageRecords(const StateFiling& filing, const RsEmployee& employee,
                             const StateEmployer& employer, const EmployerStateAnswers& answers,
                             const EmployeeStateValues& values);
// The same records built in `rs` (an "RS" record the run keeps for its next
// W-2), each handed to `write` as its bytes once it is complete.
void writeStateWageRecords(filing::FixedRecord& rs, const StateFiling& filing, const RsEmployee& employee,
                           const StateEmployer& employer, const EmployerStateAnswers& answers,
                           const EmployeeStateValues& values, const std::function<void(const QByteArray&)>& write);

// ---------------------------------------------------------------------------
// State total record "RV"

// Maryland MW508 balance: withheld (state plus local income tax) less paid
// (lines 3a and 3b); an overpayment when the balance is negative.
struct MarylandBalance {
    tw::Currency withheld;
    tw::Currency paid;
    tw::Currency balance;
    bool overpaid() const { return balance < tw::Currency(); }
    tw::Currency overpayment() const { return overpaid() ? -balance : tw::Currency(); }
};
MarylandBalance marylandBalance(const EmployerStateTotals& totals, const EmployerStateAnswers& answers);

// The line 6 credit may be at most the overpayment (and not negative); the
// question is asked again otherwise. A credit below the overpayment asks line 7.
bool marylandCreditAccepted(tw::Currency credited, tw::Currency overpayment);
bool marylandRefundAsked(tw::Currency credited, tw::Currency overpayment);

// Idaho reconciliation: payments P (calendar-year payments in the split-monthly
// cycle, else total payments) against the tax T. The total nets penalty and
// interest against an overpayment: total = (T - P) + penalty + interest; each
// figure is written as its size with a "-" sign mark when it is negative.
struct IdahoBalance {
    tw::Currency payments;
    tw::Currency tax;
    tw::Currency balance;               // T - P
    tw::Currency total;                 // balance + penalty + interest
    tw::Currency withLateFilingPenalty; // total + late filing penalty
};
IdahoBalance idahoBalance(const EmployerStateTotals& totals, const EmployerStateAnswers& answers,
                          const IdahoPenaltyAnswers& penalties);

// The answers asked at the RV step: Maryland's lines 6 and 7 (only when the
// employer overpaid), Idaho's penalties and Iowa's 8-digit BEN.
struct StateTotalAnswers {
    std::optional<MarylandOverpaymentAnswers> maryland;
    std::optional<IdahoPenaltyAnswers> idaho;
    QString iowaBen;
};

// True for the states whose row names an RV layout (West Virginia's IT-103
// record is written by wvIt103Record).
bool hasStateTotalRecord(const QString& state);

// The RV record of the employer (512 characters). `rwCount` is the employer's
// count of W-2s filed. Throws std::invalid_argument for a state without one,
// and for Maryland when an overpayment has no accepted line 6 answer.
QString stateTotalRecord(const StateFiling& filing, const StateEmployer& employer,
                         const EmployerStateAnswers& answers, const EmployerStateTotals& totals,
                         qint64 rwCount, const StateTotalAnswers& totalAnswers);

// Where the fields of the RS and RV records of every state stand, as each
// state's record is written (the second Ohio RS line on its own).
std::vector<filing::layout::RecordPlaces> stateRecordPlaces();

}  // namespace tw::w2::efile
