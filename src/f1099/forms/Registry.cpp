// The rows of the form type registry (f1099/registry/FormTypes.h) and what it
// makes of them. The registry's face stands in the registry folder, below
// every folder that reads it; its rows stand here, above the form types'
// folders whose places they name.
#include "f1099/registry/FormTypes.h"

#include "f1099/entry/AmountConfig.h"
#include "f1099/print/FormPrintConfig.h"
#include "shell/ScreenNames.h"

#include "f1099/forms/1098-t/Form1098T.h"
#include "f1099/forms/1098/Form1098.h"
#include "f1099/forms/1099-b/Form1099B.h"
#include "f1099/forms/1099-c/Form1099C.h"
#include "f1099/forms/1099-div/Form1099Div.h"
#include "f1099/forms/1099-g/Form1099G.h"
#include "f1099/forms/1099-int/Form1099Int.h"
#include "f1099/forms/1099-misc/Form1099Misc.h"
#include "f1099/forms/1099-nec/Form1099Nec.h"
#include "f1099/forms/1099-oid/Form1099Oid.h"
#include "f1099/forms/1099-patr/Form1099Patr.h"
#include "f1099/forms/1099-r/Form1099R.h"
#include "f1099/forms/1099-s/Form1099S.h"
#include "f1099/forms/5498/Form5498.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace tw::f1099 {

namespace {

using namespace screens;

// clang-format off
constexpr FormType kTypes[] = {
    // code name         amount screen  per-payer print   per-payee print     payee option         print button
    // ... filing option, box map, place, and the name on the filing summary
    {"A", "1099-MISC", frm1099MiscDE, frmPrint1099MISC, frmPrintMISC,       1, "1099-Misc",  1,  5, "1099-Misc", form1099misc::boxes, form1099misc::place, "Form 1099-Misc"},
    {"6", "1099-INT",  frm1099IntDE,  frmPrint1099INT,  frmPrintINT,        2, "1099-Int",   2,  4, "1099-Int",  form1099int::boxes,  form1099int::place, "Form 1099-INT"},
    {"1", "1099-DIV",  frm1099DivDE,  frmPrint1099DIV,  frmPrintDIV,        3, "1099-Div",   3,  3, "1099-Div",  form1099div::boxes,  form1099div::place, "Form 1099-DIV"},
    {"S", "1099-S",    frm1099SDE,    frmPrint1099S,    frmPrintS,          7, "1099-S",     5,  8, "1099-S",    form1099s::boxes,    form1099s::place, "Form 1099-S"},
    {"7", "1099-PATR", frm1099PatrDE, frmPrint1099Patr, frmPrintPatr,       4, "1099-Patr",  6,  6, "1099-Patr", form1099patr::boxes, form1099patr::place, "Form 1099-PATR"},
    {"3", "1098",      frm1098DE,     frmPrint1098,     frmPrintPayee1098,  6, "1098",       4,  1, "1098",      form1098::boxes,     form1098::place, "Form 1098"},
    {"9", "1099-R",    frm1099RDE,    frmPrint1099R,    frmPrintR,          5, "1099-R",     7,  7, "1099-R",    form1099r::boxes,    form1099r::place, "Form 1099-R"},
    {"B", "1099-B",    frm1099BDE,    frmPrint1099B,    frmPrintB,          8, "1099-B",     8,  2, "1099-B",    form1099b::boxes,    form1099b::place, "Form 1099-B"},
    {"8", "1098-T",    frm1098TDE,    frmPrint1098T,    frmPrint1098TIndiv, 9, "1098-T",    10, 17, "1098-T",    form1098t::boxes,    form1098t::place, "Form 1098-T"},
    {"5", "1099-C",    frm1099CDE,    frmPrint1099C,    frmPrintC,         10, "1099-C",    11, 18, "1099-C",    form1099c::boxes,    form1099c::place, "Form 1099-C"},
    {"D", "1099-OID",  frm1099oidDE,  frmPrint1099OID,  frmPrintOID,       11, "1099-OID",  12, 19, "1099-Oid",  form1099oid::boxes,  form1099oid::place, "Form 1099-Oid"},
    {"L", "5498",      frm5498DE,     frmPrint5498,     frmPrint5498Indiv, 12, "5498",      13, 20, "5498",      form5498::boxes,     form5498::place, "Form 5498"},
    {"F", "1099-G",    frm1099GDE,    frmPrint1099G,    frmPrintG,         13, "1099-G",    14,  0, nullptr,     form1099g::boxes,    form1099g::place},
    {"E", "1099-NEC",  frm1099necDE,  frmPrint1099NEC,  frmPrintNec,       14, "1099-NEC",  15, 21, "1099-Nec",  form1099nec::boxes,  form1099nec::place, "Form 1099-NEC"},
};
// clang-format on

size_t indexOf(const FormType& type) {
    const std::span<const FormType> all(kTypes);
    // A row is known by its address, not its contents: a copy of a FormType throws here, even with
    // equal fields. Callers pass on the reference or pointer they got from formTypes, formTypesBy,
    // formTypeByCode or formTypeOf.
    if (&type < all.data() || &type >= all.data() + all.size())
        throw std::logic_error(std::string("not a row of the form type registry: ") + type.name);
    return size_t(&type - all.data());
}

// The parts of every form type, each built once from its place and completed
// from its row, in registry order.
template <class Part, class Complete>
const Part& builtPart(const FormType& type, Part (*FormPlace::*make)(), Complete complete) {
    // Each instantiation has its own list, and every caller's lambda is a type of its own, so
    // screens and print configurations never mix. The first call builds the parts of all rows,
    // whichever row it asks for; later calls only index. A `make` or `complete` that asks for the
    // same kind of part would re-enter this initialisation, which C++ does not allow.
    static const std::vector<Part> parts = [&] {
        std::vector<Part> v;
        v.reserve(std::size(kTypes));
        for (const FormType& t : kTypes) {
            // `make` selects one of the place's function pointers: with &FormPlace::print the row
            // "L" calls form5498::print.
            Part p = (t.place.*make)();
            // Runs after the place's own function, so the row's values win over anything that
            // function put in the same fields.
            complete(p, t);
            v.push_back(std::move(p));
        }
        return v;
    }();
    // One part was added per row in table order, so the row's index is also the part's. The list
    // is never changed once built, which keeps the returned reference valid for later use.
    return parts[indexOf(type)];
}

}  // namespace

std::span<const FormType> formTypes() { return kTypes; }

// Drops the five characters of "1099-": "1099-MISC" gives "MISC", while "1098-T" and "5498" stay
// whole.
QString shortName(const FormType& type) {
    const QString name = QString::fromLatin1(type.name);
    return name.startsWith(QLatin1String("1099-")) ? name.mid(5) : name;
}

// Sorts pointers and leaves the table as it is, since the built parts are found by row position.
// By the number that is 7 for 1099-S and 4 for 1099-PATR, PATR comes before S although its row
// stands later. Rows with equal numbers would come out in no fixed order, as std::sort is not
// stable.
std::vector<const FormType*> formTypesBy(int FormType::*number) {
    std::vector<const FormType*> rows;
    for (const FormType& t : kTypes) rows.push_back(&t);
    std::sort(rows.begin(), rows.end(), [number](const FormType* a, const FormType* b) { return a->*number < b->*number; });
    return rows;
}

// The match is exact, case included, and an unknown code gives nullptr, which the caller has to
// test for.
const FormType* formTypeByCode(QStringView code) {
    // A filing run asks for the form type of every amount row: the codes of
    // one character are found in a table made once, any other by the list.
    using Index = std::array<const FormType*, 128>;
    static const Index index = [] {
        Index i{};
        // Two rows must not share a code: here the later row would win, in the list search below
        // the earlier one. The cast to uchar keeps a negative char from becoming a bad index.
        for (const FormType& t : kTypes)
            if (t.code[0] && !t.code[1] && uchar(t.code[0]) < 128) i[uchar(t.code[0])] = &t;
        return i;
    }();
    // 'L' is 76 and finds the 5498 row at once. A character without a row finds the null that
    // `Index i{}` left, so the list is not searched for it.
    if (code.size() == 1 && code.at(0).unicode() < 128) return index[code.at(0).unicode()];
    for (const FormType& t : kTypes)
        if (code == QLatin1String(t.code)) return &t;
    return nullptr;
}

// Compares addresses, so it wants the place object itself, such as form5498::place, and not a
// copy. Those places are inline constants, which have one address in the whole program.
const FormType& formTypeOf(const FormPlace& place) {
    for (const FormType& t : kTypes)
        if (&t.place == &place) return t;
    throw std::logic_error("a form type place without its row in the registry");
}

// The place's function supplies the screen's rules and the row its identity, so a form type's name
// and code are written once, in kTypes.
const AmountScreenConfig& amountScreenConfigOf(const FormType& type) {
    return builtPart(type, &FormPlace::amountScreen, [](AmountScreenConfig& c, const FormType& t) {
        c.formName = QString::fromLatin1(t.screen);
        c.formType = QString::fromLatin1(t.name);
        c.code = QString::fromLatin1(t.code);
        c.printForm = QString::fromLatin1(t.payeePrintScreen);
    });
}

PayeeZoomState payeeZoomStateOf(const FormType& type) {
    const AmountScreenConfig& c = amountScreenConfigOf(type);
    // The values are matched by position, so their order has to follow the members of
    // PayeeZoomState.
    return {c.zoomFocusesClose, c.zoomEmptyMessage, c.zoomEmptyTitle, c.zoomEmptyFields};
}

const FormPrintConfig& printConfigOf(const FormType& type) {
    // form5498::print, for one, leaves formType and code empty; they become "5498" and "L" here.
    // The screen names go in last because the form type's function assigns payerScreen and
    // payeeScreen whole, which would wipe a name set earlier.
    return builtPart(type, &FormPlace::print, [](FormPrintConfig& c, const FormType& t) {
        c.formType = t.name;
        c.code = t.code;
        c.amountScreen = t.screen;
        c.payerScreen.name = t.payerPrintScreen;
        c.payeeScreen.name = t.payeePrintScreen;
    });
}

}  // namespace tw::f1099
