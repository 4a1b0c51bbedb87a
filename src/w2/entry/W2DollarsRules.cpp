#include "W2DollarsRules.h"

#include "filing/StateTable.h"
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

QString ssnText(const QString& ssn) { return Left(ssn, 3) + '-' + Mid(ssn, 4, 2) + '-' + Right(ssn, 4); }

QString employeeNameText(const QString& first, const QString& middle, const QString& last, const QString& suffix) {
    return RTrim(first) + ' ' + RTrim(middle) + ' ' + RTrim(last) + ' ' + suffix;
}

const QStringList& box12Codes() {
    static const QStringList lines{
        QStringLiteral("A = Uncollected SS tax on tips"),
        QStringLiteral("B = Uncollected Med tax of tips"),
        QStringLiteral("C = Grp ins cost > $50,000"),
        QStringLiteral("D = Sec 401(k) contribution"),
        QStringLiteral("E = Sec 403(b) contribution"),
        QStringLiteral("F = Sec 408(k)(6) contribution"),
        QStringLiteral("G = Sec 457(b) contribution"),
        QStringLiteral("H = Sec 501(c)(18)(D) contrib."),
        QStringLiteral("J = Sick pay not in income"),
        QStringLiteral("K = Tax on excess Golden parachute"),
        QStringLiteral("L = Nontax Employee bus. exp. reimb."),
        QStringLiteral("M = Uncollected SS tax - Grp.Ins."),
        QStringLiteral("N = Uncollected Med tax - Grp Ins"),
        QStringLiteral("P = Excludable Moving Exp reimb."),
        QStringLiteral("Q =Nontaxable Combat Pay"),
        QStringLiteral("R = Employer Archer MSA contrib."),
        QStringLiteral("S = Sec 408(p) SIMPLE contribution"),
        QStringLiteral("T = Adoption benefits not in box 1"),
        QStringLiteral("V =Income fr nonstat. stock opts"),
        QStringLiteral("W =Employer Health Savings A/C"),
        QStringLiteral("Y =Sec. 409A Deferrals"),
        QStringLiteral("Z =Sec. 409A Income"),
        QStringLiteral("AA=Roth contrib sec 401(k) plan"),
        QStringLiteral("BB=Roth contrib sec 403(b) plan"),
        QStringLiteral("DD=Cost of health coverage"),
        QStringLiteral("EE=Roth contrib sec 457(b) plan"),
        QStringLiteral("FF=QSEHRA health reimb. plan"),
        QStringLiteral("GG=Qual.equity grant inc Sec (83i)"),
        QStringLiteral("HH=Aggreg.deferrals under Sec(83i)"),
        QStringLiteral("  = Not applicable"),
    };
    return lines;
}

const QStringList& box12CodesSecondWording() {
    static const QStringList lines = [] {
        QStringList l = box12Codes();
        auto reword = [&l](const QString& code, const QString& line) {
            for (QString& s : l)
                if (box12Code(s) == code) s = line;
        };
        reword(QStringLiteral("B "), QStringLiteral("B = Uncollected Med tax on tips"));
        reword(QStringLiteral("C "), QStringLiteral("C = Group Ins cost > $50,000"));
        reword(QStringLiteral("H "), QStringLiteral("H = Sec 501(c)(18)(D) contribution"));
        reword(QStringLiteral("L "), QStringLiteral("L = Nontax Employees Bus.Exp.reimb."));
        reword(QStringLiteral("M "), QStringLiteral("M = Uncollected SS tax on grp ins"));
        reword(QStringLiteral("N "), QStringLiteral("N = Uncollected Med tax on grp ins."));
        reword(QStringLiteral("P "), QStringLiteral("P = Excludable moving exp. reimb."));
        reword(QStringLiteral("GG"), QStringLiteral("GG=Qual equity grant inc Sec(83i)"));
        reword(QStringLiteral("HH"), QStringLiteral("HH=Aggreg. deferrals under Sec(83i)"));
        reword(QStringLiteral("  "), QStringLiteral("  = Not Applicable"));
        return l;
    }();
    return lines;
}

QString box12Code(const QString& line) { return Left(line, 2); }

std::array<QString, 3> box14Defaults(const QString& stateCodeA) {
    std::array<QString, 3> d;
    if (const filing::StateRow* row = filing::stateRow(stateCodeA))
        for (const filing::Box14Item& item : row->w2.box14) d.at(item.line) = QString::fromLatin1(item.description);
    return d;
}

}  // namespace tw::w2::dollars
