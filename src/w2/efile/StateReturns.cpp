/*
 * Turns the W-2 run's employer, totals and answers into the filing layer's own input types and
 * lets its writers build each state return. Every function tags its call as the W-2 side and
 * passes the tax year and the filer. The totals must be complete before a call, since they are
 * only copied here.
 */
#include "w2/efile/StateReturns.h"

#include "filing/StateReturns.h"

namespace tw::w2::efile {

using namespace tw::filing;

using tw::Currency;

// The returns are the filing layer's tables (filing/StateReturns.h), filed
// here for the employer.

namespace {

// Filled by position, so the order must match the members of ReturnFiler. Signer and contact phone
// are not carried over.
ReturnFiler filerOf(const StateEmployer& e) {
    return {e.ein,      e.idType, e.name,    e.secondName, e.locationAddress, e.deliveryAddress,
            e.city,     e.state,  e.zipCode, e.zipExtension};
}

// The form count is the caller's rwCount, not the totals' own w2Count.
ReturnTotals totalsOf(const EmployerStateTotals& t, qint64 rwCount) {
    ReturnTotals r;
    r.forms = rwCount;
    r.stateWages = t.stateWages;
    r.stateTax = t.stateIncomeTax;
    r.localTax = t.localIncomeTax;
    return r;
}

}  // namespace

QString wvIt103Record(const StateFiling& filing, const StateEmployer& employer, const EmployerStateTotals& totals,
                      qint64 rwCount, const It103Return& answers) {
    return it103Record(Side::W2, filing.taxYear, filerOf(employer), totalsOf(totals, rwCount), answers);
}

QString ctW3Line(const StateFiling& filing, const StateEmployer& employer, const StateSubmitter& submitter,
                 const EmployerStateTotals& totals, qint64 rwCount, const CtQuarters& quarters) {
    // The account number is that of the last W-2 added to the totals.
    return ctReturnLine(Side::W2, filing.taxYear, filerOf(employer), submitter,
                        totalsOf(totals, rwCount), {totals.accountNumber, QString(), quarters});
}

QString w3njRecord(const StateFiling& filing, const StateEmployer& employer, const EmployerStateTotals& totals,
                   qint64 rwCount) {
    return filing::w3njRecord(Side::W2, filing.taxYear, filerOf(employer), totalsOf(totals, rwCount));
}

QString nc3Record(const StateFiling& filing, const StateEmployer& employer, const Nc3Answers& a) {
    // Takes no totals or W-2 count, so the figures can come only from the answers.
    return filing::nc3Record(Side::W2, filing.taxYear, filerOf(employer), a);
}

QString wh434Record(const StateFiling& filing, const StateEmployer& employer, const StateSubmitter& submitter,
                    const EmployerStateAnswers& answers, const EmployerStateTotals& totals, qint64 rwCount,
                    Currency employerTotalDD) {
    Wh434Return r;
    r.accountNumber = totals.accountNumber;
    r.payrollFrequency = answers.vtPayrollFrequency;
    r.mark = answers.vtBoth941Mark;
    // Passed in separately because EmployerStateTotals keeps no code DD sum.
    r.healthCoverage = employerTotalDD;
    return filing::wh434Record(Side::W2, filing.taxYear, filerOf(employer), submitter,
                               totalsOf(totals, rwCount), r);
}

}  // namespace tw::w2::efile
