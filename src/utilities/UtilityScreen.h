#pragma once
// What the backup, restore, import and repair screens share: the folder
// chooser that stands where a drive list would be, the unexpected-error
// message, and opening a neighbour screen by name.
#include "platform/core/VbError.h"
#include "platform/ui/Control.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace tw::ui {
class DirListBox;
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

// A new folder chosen in `drive` opens in `folders`; a folder that cannot be
// read is reported and the chooser goes back to the folder still shown.
void openChosenFolder(FolderChooser& drive, ui::DirListBox& folders);

// The message of an error the screen has no words of its own for: the
// number, the source and the description, then `after` on a line of its own.
void reportUnexpected(const VbError& e, const QString& title = QString(), const QString& after = QString());

// Shows a screen by name (loading it when needed).
void showScreen(const QString& name);

// The small sans-serif type of the utility screens, inherited by their controls.
void useUtilityFont(QWidget& screen);

// A label with a single-line border and wrapped words.
void setBoxedLabel(ui::Label& l, bool white);

}  // namespace tw::utilities
