#include "Utilities.h"
#include "shell/ScreenNames.h"
#include "BackupDialogs.h"
#include "BackupMenus.h"
#include "FixaStateId.h"
#include "ImportScreens.h"

namespace tw::utilities {

template <class T> static void add(const char* name) {
    ui::Forms::registerFactory(QString::fromLatin1(name), [] { return new T(); });
}

void registerUtilityScreens() {
    add<frmBackup>(screens::frmBackup);
    add<frmBackup1099>(screens::frmBackup1099);
    add<frmBUW2Dialog>(screens::frmBUW2Dialog);
    add<frmBUDialog>(screens::frmBUDialog);
    add<frmResW2Dialog>(screens::frmResW2Dialog);
    add<frmResDialog>(screens::frmResDialog);
    add<frmImportW2>(screens::frmImportW2);
    add<frmImport1099>(screens::frmImport1099);
    add<FixaStateId>(screens::FixaStateId);
    // A damaged side database is named with the restore these screens offer.
    useRestoreAdvice();
}

}  // namespace tw::utilities
