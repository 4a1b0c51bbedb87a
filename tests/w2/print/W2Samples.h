/*
 * Fills a W2Record in memory, with no database behind it, by setting the employer, employee and
 * amounts parts in turn through references into one local record, and returns it by value, so a
 * caller may change its own sample freely.
 */
#pragma once
// A W-2 with the longest values its columns hold, for the checks that every
// printed item lands inside its box on the form pictures.
#include "w2/print/W2Record.h"

namespace tw::test {

inline w2::W2Record longestW2() {
    using namespace w2;
    W2Record r;
    W2Employer& e = r.employer;
    e.idType = "2";
    e.ein = "123456789";
    e.name1 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
    e.name2 = "SECOND NAME LINE OF EMPLOYERS";
    e.locationAddress = "SUITE 12345678901234567";
    e.deliveryAddress = "12345 NORTHWEST STREET";
    e.city = "ABCDEFGHIJKLMNOPQRSTUV";
    e.state = "NY";
    e.zip = "12345";
    e.zipExtension = "6789";
    W2Employee& m = r.employee;
    m.firstName = "ABCDEFGHIJKLMNO";
    m.middleName = "ABCDEFGHIJKLMNO";
    m.lastName = "ABCDEFGHIJKLMNOPQRST";
    m.suffix = "III";
    m.ssn = "123456789";
    m.locationAddress = "APT 123456789012345678";
    m.deliveryAddress = "98765 SOUTHEAST AVENUE";
    m.city = "ABCDEFGHIJKLMNOPQRSTUV";
    m.state = "NY";
    m.zip = "12345";
    m.zipExtension = "6789";
    m.statutory = m.retirementPlan = m.thirdPartySickPay = true;
    W2Amounts& a = r.amounts;
    const Currency wide = Currency::fromCents(123456789);  // 1234567.89
    // The pointers reach into r.amounts, so the loop writes the widest amount straight into these
    // twelve boxes. Box 12, box 14 and the state lines get narrower amounts below.
    for (Currency* c : {&a.fedWages, &a.fedTax, &a.ssWages, &a.ssTax, &a.medicareWages, &a.medicareTax, &a.ssTips,
                        &a.allocatedTips, &a.advEic, &a.dependentCare, &a.nonQualPlans, &a.benefits})
        *c = wide;
    a.sec457 = true;
    // One code for each of the four box 12 slots filled below; D has a trailing blank that makes
    // it two characters like the others.
    const char* codes[] = {"D ", "AA", "DD", "EE"};
    for (int i = 0; i < 4; ++i) {
        a.box12[i].code = codes[i];
        a.box12[i].amount = Currency::fromCents(12345678);  // 123456.78
        a.box14Description[i] = "ABCDEFGHIJKLMN";
        // 1234567 cents, that is 12345.67.
        a.box14Amount[i] = Currency::fromCents(1234567);
    }
    // Lines A and B are filled alike, so the two state rows are equally wide.
    for (W2StateLine* l : {&a.lineA, &a.lineB}) {
        l->state = "NY";
        l->stateId = "12345678901234567";
        l->localityName = "ABCDEFGH";
        l->stateWages = l->stateIncomeTax = l->localWages = l->localIncomeTax = Currency::fromCents(12345678);
    }
    return r;
}

}  // namespace tw::test
