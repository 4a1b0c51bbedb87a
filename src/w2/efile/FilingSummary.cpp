// The page's texts are joined in one allocation each: a run builds a page of
// them for every employer.
#define QT_USE_QSTRINGBUILDER
#include "FilingSummary.h"

#include "filing/OutputFolder.h"

namespace tw::w2::efile {

using filing::summaryAmount;
using filing::summaryBlanks;
using filing::summaryShowsAmount;

namespace {

// The city line of an address: city, state and ZIP code, with the ZIP code's
// extension after a hyphen only when there is one.
QString cityLine(const QString& city, const QString& state, const QString& zip, const QString& extension) {
    // Stored as a QString because joining with + yields a builder object here; both branches of
    // the choice below need one type.
    const QString line = city + ' ' + state + ' ' + zip;
    // The employer's extension comes padded, so four blanks must count as none. "ALBANY", "NY",
    // "12207" and "1234" give "ALBANY NY 12207-1234"; with a blank extension the line ends at
    // 12207.
    return extension.trimmed().isEmpty() ? line : QString(line + '-' + extension);
}
}  // namespace

// Builds the 20 lines of rows 1 to 29 from the submitter fields, the submission choice and the tax
// year alone. No employer field is read, which is what lets one result serve a whole run.
filing::SummaryLines summarySubmitterLines(const SummaryInput& in) {
    filing::SummaryLines l;
    l.reserve(21);
    auto add = [&](int column, int row, const QString& text) { l.push_back({column, row, text}); };
    add(13, 1, summaryBlanks(1));
    add(4, 3, QStringLiteral("For Your Use") + summaryBlanks(6) + QStringLiteral("SUMMARY OF FORM W-2 INFORMATION BEING") +
                  summaryBlanks(6) + QStringLiteral("For Your Use"));
    add(4, 4, summaryBlanks(18) + QStringLiteral("REPORTED MAGNETICALLY/ELECTRONICALLY"));
    add(3, 5, QString(72, QLatin1Char('-')));
    // Replacement is printed only when resubmission is chosen and first submission is not. Both
    // chosen, or neither, prints Original.
    add(4, 6,
        !in.firstSubmissionChosen && in.resubmissionChosen
            ? QStringLiteral("(1) Type of files in this transmittal: Replacement")
            : QStringLiteral("(1) Type of files in this transmittal:              Original "));
    add(4, 8, QStringLiteral("(2) Tax year for which media is submitted:") + summaryBlanks(16) + in.taxYear);
    // The PIN's place is left as 21 blanks; SummaryInput has no field for it.
    add(4, 10, QStringLiteral("(3) Transmitter's / Submitter's PIN#:") + summaryBlanks(21));
    add(4, 12, QStringLiteral("(4) Name of Transmitter:") + summaryBlanks(2) + in.submitterName);
    add(4, 14, QStringLiteral("(5) Name of person to contact about magnetic/electronic files:"));
    add(26, 15, in.contactName);
    add(26, 16, QStringLiteral("Telephone Number: ") + in.contactPhone);
    add(4, 18, QStringLiteral("(6) Name and address of Transmitter / Submitter:"));
    add(8, 19, summaryBlanks(1));
    add(15, 20, in.submitterName);
    add(15, 21, in.submitterSuite);
    add(15, 22, in.submitterAddress);
    add(15, 23, cityLine(in.submitterCity, in.submitterState, in.submitterZip, in.submitterZipExtension));
    add(4, 25, summaryBlanks(30));
    // The counts here and in item 8 are fixed at 1 because a page describes a single employer,
    // however many the run covers.
    add(4, 27, QStringLiteral("(7) Total number of files in this shipment:") + summaryBlanks(6) + '1');
    add(4, 29, QStringLiteral("(8) Number of Employers in this filing:    ") + summaryBlanks(6) + '1');
    return l;
}

filing::SummaryLines summaryLines(const SummaryInput& in) { return summaryLines(in, summarySubmitterLines(in)); }

// The submitter fields of `in` are not read here, so submitterLines must have been made for the
// same run. Copying the lines shares their QString texts instead of duplicating them.
filing::SummaryLines summaryLines(const SummaryInput& in, const filing::SummaryLines& submitterLines) {
    filing::SummaryLines l;
    // Capacity only: 20 submitter lines, 31 fixed lines here and one per output file, so 52 for a
    // single file.
    l.reserve(submitterLines.size() + 31 + size_t(in.outputFiles.size()));
    l.insert(l.end(), submitterLines.begin(), submitterLines.end());
    auto add = [&](int column, int row, const QString& text) { l.push_back({column, row, text}); };
    add(4, 31, QStringLiteral("(9) Information is being reported for the following Employer:"));
    add(10, 32, summaryBlanks(1));
    add(12, 33, in.employerName);
    add(12, 34, in.employerSuite);
    add(12, 35, in.employerAddress);
    add(12, 36, cityLine(in.employerCity, in.employerState, in.employerZip, in.employerZipExtension));
    add(10, 38, QStringLiteral("Employer Identification Number (EIN) of Payer:") + summaryBlanks(6) + in.employerEin);
    add(10, 39, QStringLiteral("Type of Return:") + summaryBlanks(37) + QStringLiteral("Form W-2"));
    add(10, 40, QStringLiteral("Total number of Employee records:") + summaryBlanks(22) + QString::number(in.rwCount));
    add(10, 41, summaryBlanks(1));
    add(10, 42, summaryBlanks(1));
    add(8, 43, QStringLiteral("Information Reported") + summaryBlanks(24) + QStringLiteral("Total Dollar Amounts"));

    // The labels are padded to 31 characters, so with the 10 blanks added below each amount starts
    // after 41 characters. Their order must match that of SummaryInput::totals, since label i is
    // paired with total i.
    static const char* const labels[14] = {
        "Fed. Wages, tips, & other comp.", "Fed. Inc. Tax withheld         ", "Soc. Sec. Wages                ",
        "Soc. Sec. Tax withheld         ", "Medicare Wages                 ", "Medicare Tax withheld          ",
        "Soc. Sec. Tips                 ", "Advanced EIC                   ", "Dependent Care Benefits        ",
        "Def. Comp. Section 401(k)      ", "Def. Comp. Section 403(b)      ", "Def. Comp. Section 408(k)(6)   ",
        "Def. Comp. Section 457b        ", "Def. Comp. Sec. 501(c)(18)(D)  ",
    };
    // Fills rows 44 to 57, just above the state rows. A total that summaryShowsAmount turns down
    // still prints its label, without a figure.
    for (int i = 0; i < 14; ++i) {
        QString text = QLatin1String(labels[i]) + summaryBlanks(10);
        if (summaryShowsAmount(in.totals[i])) text += summaryAmount(in.totals[i]);
        add(12, 44 + i, text);
    }

    struct StateRow {
        int row;
        const char* label;
        tw::Currency amount;
    };
    // Row 61 is left out, so the local tax stands apart at row 62.
    const StateRow states[4] = {{58, "Total state wages reported - ", in.stateWages},
                                {59, "Total state income tax w/h - ", in.stateIncomeTax},
                                {60, "Total local wages reported - ", in.localWages},
                                {62, "Total local income tax w/h - ", in.localIncomeTax}};
    // Without a state filing each row still gets a blank line, which keeps the number of lines on
    // the page the same.
    for (const StateRow& s : states)
        add(3, s.row,
            in.stateFiling ? QString(QLatin1String(s.label) + in.state + summaryBlanks(6) + summaryAmount(s.amount)) : summaryBlanks(1));
    // Must stay ahead of the output files, which are the last lines of the page.
    add(0, 0, summaryBlanks(2));
    const QStringList files = filing::outputFileLines(in.outputFiles);
    // With no files a blank line takes row 64, so the page still has its 52 lines.
    add(8, 64, files.isEmpty() ? summaryBlanks(1) : files.first());
    // Starts at 1 because the first file is already placed; three files take rows 64, 65 and 66.
    for (qsizetype i = 1; i < files.size(); ++i) add(8, 64 + int(i), files[i]);
    return l;
}

}  // namespace tw::w2::efile
