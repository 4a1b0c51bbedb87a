#pragma once
// The program's software vendor code, written into the W-2 RA record, the
// 1099 transmitter record and the Vermont WH-434 returns. It is kept as the
// first line of "SoftwareVendorCode.txt" in the program folder, read as the
// vendor settings are (UTF-8, a byte order mark passed over); without that
// file (or with a blank line) the program has no vendor code and its records
// say so (the RA record then carries software code "98"). A code is the four
// digits the SSA assigns; a run whose records would carry any other line
// stops before it writes, naming the file and the line.
#include "filing/FireVendor.h"

#include <QString>
#include <optional>

namespace tw::filing {

QString vendorCodeFileName();
// The full path the code is read from (the file's own letter case when it
// exists).
QString vendorCodeFilePath();
// The code without surrounding blanks; empty when none is set.
// Empty, with `refusal` set, for a name where a folder or a file longer than
// a settings file stands.
QString SoftwareVendorCode(QString* refusal = nullptr);
// What is wrong with the code's line; nothing when it is blank or four digits.
std::optional<VendorProblem> vendorCodeProblem();
// Raises the run's stop (RunStop) for a vendor code that cannot be filed.
void refuseUnfiledVendorCode();

}  // namespace tw::filing
