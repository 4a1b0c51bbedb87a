#include "w2/efile/StateReturns.h"

#include "filing/StateReturns.h"

namespace tw::w2::efile {

using namespace tw::filing;

using tw::Currency;

// The returns are the filing layer's tables (filing/StateReturns.h), filed
// here for the employer.

namespace {

ReturnFiler filerOf(const StateEmployer& e) {
    return {e.ein,      e.idType, e.name,    e.secondName, e.locationAddress, e.deliveryAddress,
            e.city,     e.state,  e.zipCode, e.zipExtension};
}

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
                      qint64 rwCount, const WvIt103Answers& answers) {
    return it103Record(ReturnSide::W2, filing.taxYear, filerOf(employer), totalsOf(totals, rwCount),
                       {answers.accountNumber, answers.quarterTaxDue, answers.totalTaxDue});
}

QString ctAmount(Currency amount) { return filing::ctAmount(ReturnSide::W2, amount); }

bool ctW3QuartersMatch(const CtW3Answers& answers, const EmployerStateTotals& totals) {
    Currency sum;
    for (Currency q : answers.quarters) sum += q;
    return sum.roundedToCentsHalfAway() == totals.stateIncomeTax.roundedToCentsHalfAway();
}

QString ctW3Line(const StateFiling& filing, const StateEmployer& employer, const StateSubmitter& submitter,
                 const EmployerStateTotals& totals, qint64 rwCount, const CtW3Answers& answers) {
    return ctReturnLine(ReturnSide::W2, filing.taxYear, filerOf(employer), submitter,
                        totalsOf(totals, rwCount), {totals.accountNumber, QString(), answers.quarters});
}

QString w3njRecord(const StateFiling& filing, const StateEmployer& employer, const EmployerStateTotals& totals,
                   qint64 rwCount) {
    return filing::w3njRecord(ReturnSide::W2, filing.taxYear, filerOf(employer), totalsOf(totals, rwCount));
}

QString nc3Record(const StateFiling& filing, const StateEmployer& employer, const Nc3Answers& a) {
    Nc3Return r;
    r.accountNumber = a.withholdingAccountNumber;
    r.finalDate = a.finalDate;
    r.lines1To13 = a.monthlyAndLine13;
    // The W-2 return: the W-2s' tax on lines 14 and 17, line 16 the total of line 13.
    r.line14 = a.line14And17;
    r.line16 = a.monthlyAndLine13[12];
    r.line17 = a.line14And17;
    r.line18 = a.line18Overpayment;
    r.line19 = a.line19AdditionalTaxDue;
    r.line20 = a.line20Interest;
    r.line21a = a.line21aFailureToFile;
    r.line21b = a.line21bPrescribedFormat;
    r.line21c = a.line21cTotalPenalties;
    r.line22 = a.line22Refund;
    r.line23 = a.line23TotalDue;
    if (a.payment)
        r.payment = Nc3Return::Payment{a.payment->routingNumber, a.payment->accountNumber, a.payment->accountType,
                                       a.payment->amount};
    return filing::nc3Record(filing.taxYear, filerOf(employer), r);
}

void countNc3Return(Nc3RunCounters& counters, const Nc3Answers& answers) {
    ++counters.records;
    if (answers.payment) {
        ++counters.payments;
        counters.paymentTotal += answers.payment->amount;
    }
}

QString wh434Record(const StateFiling& filing, const StateEmployer& employer, const StateSubmitter& submitter,
                    const EmployerStateAnswers& answers, const EmployerStateTotals& totals, qint64 rwCount,
                    Currency employerTotalDD) {
    Wh434Return r;
    r.accountNumber = totals.accountNumber;
    r.payrollFrequency = answers.vtPayrollFrequency;
    r.mark = answers.vtBoth941Mark;
    r.healthCoverage = employerTotalDD;
    return filing::wh434Record(ReturnSide::W2, filing.taxYear, filerOf(employer), submitter,
                               totalsOf(totals, rwCount), r);
}

}  // namespace tw::w2::efile
