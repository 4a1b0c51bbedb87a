/*
 * Turns stored employer and employee values into the header texts, and reads the box 12 code table
 * and the state table to supply list lines and starting box 14 descriptions. The functions change
 * no state; the two code lists are built on first use and then kept.
 */
#include "W2DollarsRules.h"

#include "filing/StateTable.h"
#include "w2/Box12Codes.h"
#include "platform/vb/Vb.h"

namespace tw::w2::dollars {

using vb::Left;
using vb::Mid;
using vb::Right;
using vb::RTrim;

QString employerTaxIdText(const QString& idType, const QString& taxId) {
    if (idType == QStringLiteral("1")) return Left(taxId, 2) + '-' + Right(taxId, 7);
    return ssnText(taxId);
}

// The positions count from 1 and assume nine digits without dashes: 123456789 gives 123-45-6789.
QString ssnText(const QString& ssn) { return Left(ssn, 3) + '-' + Mid(ssn, 4, 2) + '-' + Right(ssn, 4); }

QString employeeNameText(const QString& first, const QString& middle, const QString& last, const QString& suffix) {
    return RTrim(first) + ' ' + RTrim(middle) + ' ' + RTrim(last) + ' ' + suffix;
}

namespace {
// The lines of a code list, from the box 12 code table.
QStringList codeLines(bool secondWording) {
    QStringList lines;
    // Entries without a caption are left out of both lists; the second wording falls back to the
    // common caption where an entry has none of its own.
    for (const Box12Code& c : box12CodeTable())
        if (c.caption) lines << QString::fromLatin1(secondWording && c.caption12b ? c.caption12b : c.caption);
    return lines;
}
}  // namespace

const QStringList& box12Codes() {
    static const QStringList lines = codeLines(false);
    return lines;
}

const QStringList& box12CodesSecondWording() {
    static const QStringList lines = codeLines(true);
    return lines;
}

QString box12Code(const QString& line) { return Left(line, 2); }

std::array<QString, 3> box14Defaults(const QString& stateCodeA) {
    std::array<QString, 3> d;
    // Without a row for the code, all three strings stay empty. An item's line is a zero-based
    // index, and at() throws for one above 2.
    if (const filing::StateRow* row = filing::stateRow(stateCodeA))
        for (const filing::Box14Item& item : row->w2.box14) d.at(item.line) = QString::fromLatin1(item.description);
    return d;
}

}  // namespace tw::w2::dollars
