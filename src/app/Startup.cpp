#include "Startup.h"
#include "ProgramFolder.h"
#include "f1099/entry/AmountScreens.h"
#include "f1099/print/FormPrintScreens.h"
#include "f1099/print/PrintSelect.h"
#include "f1099/records/PayeeScreen.h"
#include "f1099/records/PayerScreen.h"
#include "f1099/records/StoredRules1099.h"
#include "shell/CounterReset.h"
#include "shell/Menus.h"
#include "utilities/Utilities.h"
#include "utilities/WholeTables.h"
#include "platform/core/Paths.h"
#include "platform/core/ReplacingFile.h"
#include "platform/core/VbError.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "w2/entry/EmployeeScreen.h"
#include "w2/entry/EmployerScreen.h"
#include "w2/entry/W2DollarsScreen.h"
#include "w2/efile/Magnet1W2.h"
#include "w2/listings/EmployeeReports.h"
#include "f1099/efile/Magnet1.h"
#include "w2/print/W2PrintScreens.h"
#include "w2/W2Rows.h"

#include <QDir>
#include <memory>

namespace tw::app {

void registerScreens() {
    // What the screens store in the tables' coded columns: the rules every
    // run, the restore and the imports read the rows by.
    w2::registerW2StoredRules();
    f1099::register1099StoredRules();
    shell::registerShellScreens();
    shell::registerColorAndCounterScreens();
    w2::registerEmployerScreen();
    w2::registerEmployeeScreen();
    w2::registerW2DollarsScreen();
    w2::registerW2PrintScreens();
    w2::registerMagnet1W2();
    w2::registerListingScreens();
    f1099::registerPayerScreen();
    f1099::registerMagnet1();
    f1099::registerPayeeScreen();
    f1099::registerAmountScreens();
    f1099::registerPrintSelectionScreens();
    f1099::registerFormPrintScreens();
    utilities::registerUtilityScreens();
}

void useSharedFolderNotice() {
    auto told = std::make_shared<bool>(false);
    db::Connection::onLocksStayOnThisMachine = [told](const QString& file) {
        if (*told) return;
        *told = true;
        ui::MsgBox(QStringLiteral("The database file %1 is in a folder of a FUSE file system (such as sshfs), whose "
                                  "locks do not reach other machines. Several workstations must not share this "
                                  "folder: work in it from this workstation only, or keep the program folder on a "
                                  "network file system whose locks reach every workstation (NFS with its lock "
                                  "service, or SMB).")
                       .arg(QDir::toNativeSeparators(file)),
                   ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Folder not to be shared"));
    };
}

bool startProgram() {
    useSharedFolderNotice();
    // Copies of outside files that windows killed while reading left behind.
    db::OutsideCopy::removeLeftCopies();
    // A restore that a crash cut short is completed or taken back before
    // the databases are looked for: cut short between its renames, it left
    // the side's database under its working name only.
    QStringList settled;
    for (const utilities::SideData* side : {&utilities::w2Side(), &utilities::side1099()}) {
        try {
            if (const QString told = utilities::settleInterruptedRestore(*side); !told.isEmpty()) settled << told;
        } catch (const VbError& e) {
            // Kept for the next restore, which tries again.
            settled << e.description();
        }
    }
    if (!settled.isEmpty())
        ui::MsgBox(settled.join(QStringLiteral("\n\n")), ui::mb::OKOnly | ui::mb::Information, QStringLiteral("Restore"));
    // The unfinished files that windows stopped while writing left in the
    // folders the program writes its own files in (the program folder, and
    // the folder it runs in, where the settings are).
    QStringList removed;
    QStringList folders{QDir(Paths::programFolder()).absolutePath()};
    if (const QString current = QDir(Paths::currentFolder()).absolutePath(); !folders.contains(current)) folders << current;
    for (const QString& folder : folders)
        if (const QString told = leftTemporariesRemovedText(folder, removeLeftTemporaries(folder)); !told.isEmpty())
            removed << told;
    if (!removed.isEmpty())
        ui::MsgBox(removed.join(QStringLiteral("\n\n")), ui::mb::OKOnly | ui::mb::Information,
                   QStringLiteral("Unfinished files removed"));
    const QString folderProblem = missingDatabasesMessage(Paths::programFolder());
    if (!folderProblem.isEmpty()) {
        ui::MsgBox(folderProblem, ui::mb::OKOnly | ui::mb::Critical, QStringLiteral("No program folder"));
        return false;
    }
    // Then a change of several files that a crash cut short.
    for (const char* f : {"zevudu.mdb", "db1099.mdb"})
        if (const QString path = Paths::findFile(Paths::inProgramFolder(QLatin1String(f))); !path.isEmpty()) {
            try {
                db::Workspace::recoverInterrupted(path);
            } catch (const VbError&) {
                // Kept for the next opening of the file.
            }
        }
    registerScreens();
    ui::Forms::get<shell::frmStartup>().Show();
    return true;
}

}  // namespace tw::app
