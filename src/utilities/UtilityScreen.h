#pragma once
// What the backup, restore, import and repair screens share: the folder
// chooser that stands where a drive list would be, the list of the folders
// that hold a backup, the unexpected-error message, and opening a neighbour
// screen by name.
#include "platform/core/VbError.h"
#include "platform/ui/Control.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>

namespace tw::ui {
class Label;
}  // namespace tw::ui

namespace tw::utilities {

// A folder shown in a read-only field, with a button that asks for another
// folder through the dialog service. Change runs when the folder changes.
class FolderChooser : public QWidget, public ui::Control {
    Q_OBJECT
public:
    FolderChooser(QWidget* parent, const QString& name, const QString& dialogTitle);
    QString Path() const { return path_; }
    // Sets the folder (and runs Change); error 76 when it does not exist.
    void setPath(const QString& path);
    // Asks for a folder; true when one was chosen.
    bool choose();

private:
    QString path_;
    QString title_;
    QLineEdit* field_;
    QPushButton* browse_;
};

// The folder list of the restore and import screens. It lists, under "..",
// the folders of one place that hold a backup (as `holdsBackup` tells), and
// a double click opens one. The folder opened last (by a double click, by
// setPath or by a change of drive) is the chosen folder, Path(); when it
// holds a backup itself the list shows it among the other backups of its
// place, highlighted, rather than its own (empty) inside. Change runs when
// the chosen folder changes. It starts on the current folder, listed by the
// first setPath.
class BackupFolderList : public QListWidget, public ui::Control {
    Q_OBJECT
public:
    BackupFolderList(QWidget* parent, const QString& name, std::function<bool(const QString&)> holdsBackup);
    QString Path() const { return path_; }
    // Opens a folder; error 76 when it does not exist.
    void setPath(const QString& folder);
    // The folder whose backups are listed.
    QString listedFolder() const { return listed_; }
    // The names shown, ".." first.
    QStringList entries() const;

private:
    std::function<bool(const QString&)> holdsBackup_;
    QString path_, listed_;
};

// A new folder chosen in `drive` opens in `folders`; a folder that cannot be
// read is reported and the chooser goes back to the folder still shown.
void openChosenFolder(FolderChooser& drive, BackupFolderList& folders);

// The message of an error the screen has no words of its own for: the
// number, the source and the description, then `after` on a line of its own.
// A full disk is told in plain words instead: whose disk is full, then
// `after`, which says what was kept; and so is a write the disk or device
// refused: what refused it and what was kept, then `after`.
void reportUnexpected(const VbError& e, const QString& title = QString(), const QString& after = QString());

// Shows a screen by name (loading it when needed).
void showScreen(const QString& name);

// The small sans-serif type of the utility screens, inherited by their controls.
void useUtilityFont(QWidget& screen);

// A label with a single-line border and wrapped words.
void setBoxedLabel(ui::Label& l, bool white);

}  // namespace tw::utilities
