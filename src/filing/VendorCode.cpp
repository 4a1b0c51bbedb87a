/*
 * Finds the vendor code's file in the program folder, reads its first line and judges it, either
 * as a problem to return or as a stop of the run. Both checks use the same rule, problemOfCode(),
 * but only refuseUnfiledVendorCode() also asks for the refusal text. The file is read afresh on
 * each call.
 */
#include "filing/VendorCode.h"

#include "filing/FilingRun.h"
#include "filing/FixedFields.h"
#include "platform/core/Paths.h"
#include "platform/ui/Dialogs.h"

namespace tw::filing {

QString vendorCodeFileName() { return QStringLiteral("SoftwareVendorCode.txt"); }

QString vendorCodeFilePath() { return Paths::inProgramFolder(vendorCodeFileName()); }

QString SoftwareVendorCode(QString* refusal) {
    // Read as the vendor settings are: UTF-8, a byte order mark passed over.
    const QStringList lines = settingsFileLines(vendorCodeFilePath(), 1, refusal);
    return lines.isEmpty() ? QString() : lines.first();
}

namespace {

std::optional<VendorProblem> problemOfCode(const QString& code) {
    // No code at all is accepted. Otherwise size and digits are both tested: "12345" fails on its
    // size, "12a4" on its digits, and "0042" passes with its zeros, as the text is never turned
    // into a number.
    if (code.isEmpty() || (code.size() == 4 && isAllDigits(code))) return std::nullopt;
    return VendorProblem{1, QStringLiteral("Software Vendor Code"), code,
                         QStringLiteral("the code the SSA assigns is 4 digits."), false};
}

}  // namespace

std::optional<VendorProblem> vendorCodeProblem() { return problemOfCode(SoftwareVendorCode()); }

void refuseUnfiledVendorCode() {
    QString refusal;
    const QString code = SoftwareVendorCode(&refusal);
    // Tested before the code itself: a refused file also gives an empty code, which
    // problemOfCode() would accept as no code set.
    if (!refusal.isEmpty())
        throw RunStop{refusal + QStringLiteral(" Put the software vendor code file in its place, or remove what stands "
                                               "there when the SSA assigned no vendor code, and prepare the filing again. "
                                               "No file was created."),
                      ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Software vendor code to correct")};
    const std::optional<VendorProblem> p = problemOfCode(code);
    if (!p) return;
    throw RunStop{vendorLineText(QStringLiteral("The software vendor code file"), vendorCodeFilePath(), *p) +
                      QStringLiteral(" Correct the line, or remove the file when the SSA assigned no vendor code, and "
                                     "prepare the filing again. No file was created."),
                  ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Software vendor code to correct")};
}

}  // namespace tw::filing
