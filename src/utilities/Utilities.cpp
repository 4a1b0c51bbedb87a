#include "Utilities.h"
#include "BackupDialogs.h"
#include "BackupMenus.h"
#include "FixaStateId.h"
#include "ImportScreens.h"

namespace tw::utilities {

template <class T> static void add(const char* name) {
    ui::Forms::registerFactory(QString::fromLatin1(name), [] { return new T(); });
}

void registerUtilityScreens() {
    add<frmBackup>("frmBackup");
    add<frmBackup1099>("frmBackup1099");
    add<frmBUW2Dialog>("frmBUW2Dialog");
    add<frmBUDialog>("frmBUDialog");
    add<frmResW2Dialog>("frmResW2Dialog");
    add<frmResDialog>("frmResDialog");
    add<frmImportW2>("frmImportW2");
    add<frmImport1099>("frmImport1099");
    add<FixaStateId>("FixaStateId");
}

}  // namespace tw::utilities
