#pragma once
// The names of the program's screens: every name a screen is registered
// under at start-up, opened by or looked up by (Forms::getByName,
// Forms::findByName, Forms::find, Forms::isAvailable) is one of these.
// Each constant reads as the screen's own name, so a search for the name
// finds every place that reaches the screen.
namespace tw::screens {

// ---- Shell ----
inline constexpr char frmStartup[] = "frmStartup";
inline constexpr char frmW2MainScreen[] = "frmW2MainScreen";
inline constexpr char frm1099MainScreen[] = "frm1099MainScreen";
inline constexpr char frmW2UtilityMenu[] = "frmW2UtilityMenu";
inline constexpr char frm1099UtilityMenu[] = "frm1099UtilityMenu";
inline constexpr char frmColorW2[] = "frmColorW2";
inline constexpr char frmCommon[] = "frmCommon";  // the 1099 side's colour screen
inline constexpr char frmCounterReset[] = "frmCounterReset";
inline constexpr char frm1099CounterReset[] = "frm1099CounterReset";

// ---- W-2 side: records, printing, listings, filing ----
inline constexpr char frmEmployersDE[] = "frmEmployersDE";
inline constexpr char frmEmployeesDE[] = "frmEmployeesDE";
inline constexpr char frmW2DollarsDE[] = "frmW2DollarsDE";
inline constexpr char frmPrintW2[] = "frmPrintW2";        // one employee's W-2
inline constexpr char frmPrintAllW2[] = "frmPrintAllW2";  // all employees of an employer
inline constexpr char frmPrintLists[] = "frmPrintLists";  // the employer listing
inline constexpr char frmPrintEmployees[] = "frmPrintEmployees";  // the employee reports
inline constexpr char Magnet1W2[] = "Magnet1W2";
inline constexpr char FixaStateId[] = "FixaStateId";

// ---- W-2 side: backup, restore, import ----
inline constexpr char frmBackup[] = "frmBackup";
inline constexpr char frmBUW2Dialog[] = "frmBUW2Dialog";
inline constexpr char frmResW2Dialog[] = "frmResW2Dialog";
inline constexpr char frmImportW2[] = "frmImportW2";

// ---- 1099 side: records, selection, listings, filing ----
inline constexpr char frm1099PayersDE[] = "frm1099PayersDE";
inline constexpr char frm1099PayeesDE[] = "frm1099PayeesDE";
inline constexpr char frm1099PrintSelect[] = "frm1099PrintSelect";
inline constexpr char frmPrintPayers[] = "frmPrintPayers";  // the payer listing
inline constexpr char frmPrintPayees[] = "frmPrintPayees";  // the payee verification report
inline constexpr char Magnet1[] = "Magnet1";

// ---- 1099 side: backup, restore, import ----
inline constexpr char frmBackup1099[] = "frmBackup1099";
inline constexpr char frmBUDialog[] = "frmBUDialog";
inline constexpr char frmResDialog[] = "frmResDialog";
inline constexpr char frmImport1099[] = "frmImport1099";

// ---- 1099 amount screens, one per form type ----
inline constexpr char frm1099MiscDE[] = "frm1099MiscDE";
inline constexpr char frm1099necDE[] = "frm1099necDE";
inline constexpr char frm1099IntDE[] = "frm1099IntDE";
inline constexpr char frm1099DivDE[] = "frm1099DivDE";
inline constexpr char frm1099BDE[] = "frm1099BDE";
inline constexpr char frm1099RDE[] = "frm1099RDE";
inline constexpr char frm1099SDE[] = "frm1099SDE";
inline constexpr char frm1099PatrDE[] = "frm1099PatrDE";
inline constexpr char frm1099CDE[] = "frm1099CDE";
inline constexpr char frm1099GDE[] = "frm1099GDE";
inline constexpr char frm1099oidDE[] = "frm1099oidDE";
inline constexpr char frm1098DE[] = "frm1098DE";
inline constexpr char frm1098TDE[] = "frm1098TDE";
inline constexpr char frm5498DE[] = "frm5498DE";

// ---- 1099 print forms: per payer (all payees and Form 1096) ----
inline constexpr char frmPrint1099MISC[] = "frmPrint1099MISC";
inline constexpr char frmPrint1099NEC[] = "frmPrint1099NEC";
inline constexpr char frmPrint1099INT[] = "frmPrint1099INT";
inline constexpr char frmPrint1099DIV[] = "frmPrint1099DIV";
inline constexpr char frmPrint1099B[] = "frmPrint1099B";
inline constexpr char frmPrint1099R[] = "frmPrint1099R";
inline constexpr char frmPrint1099S[] = "frmPrint1099S";
inline constexpr char frmPrint1099Patr[] = "frmPrint1099Patr";
inline constexpr char frmPrint1099C[] = "frmPrint1099C";
inline constexpr char frmPrint1099G[] = "frmPrint1099G";
inline constexpr char frmPrint1099OID[] = "frmPrint1099OID";
inline constexpr char frmPrint1098[] = "frmPrint1098";
inline constexpr char frmPrint1098T[] = "frmPrint1098T";
inline constexpr char frmPrint5498[] = "frmPrint5498";

// ---- 1099 print forms: per payee (one payee's copies) ----
inline constexpr char frmPrintMISC[] = "frmPrintMISC";
inline constexpr char frmPrintNec[] = "frmPrintNec";
inline constexpr char frmPrintINT[] = "frmPrintINT";
inline constexpr char frmPrintDIV[] = "frmPrintDIV";
inline constexpr char frmPrintB[] = "frmPrintB";
inline constexpr char frmPrintR[] = "frmPrintR";
inline constexpr char frmPrintS[] = "frmPrintS";
inline constexpr char frmPrintPatr[] = "frmPrintPatr";
inline constexpr char frmPrintC[] = "frmPrintC";
inline constexpr char frmPrintG[] = "frmPrintG";
inline constexpr char frmPrintOID[] = "frmPrintOID";
inline constexpr char frmPrintPayee1098[] = "frmPrintPayee1098";
inline constexpr char frmPrint1098TIndiv[] = "frmPrint1098TIndiv";
inline constexpr char frmPrint5498Indiv[] = "frmPrint5498Indiv";

}  // namespace tw::screens
