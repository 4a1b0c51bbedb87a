#include "UtilityScreen.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "SideData.h"

#include <QDir>
#include <QHBoxLayout>

namespace tw::utilities {

FolderChooser::FolderChooser(QWidget* parent, const QString& name, const QString& dialogTitle)
    : QWidget(parent), Control(this, name), title_(dialogTitle) {
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    field_ = new QLineEdit(this);
    field_->setReadOnly(true);
    field_->setFocusPolicy(Qt::NoFocus);
    browse_ = new QPushButton(QStringLiteral("..."), this);
    browse_->setFixedWidth(28);
    browse_->setToolTip(QStringLiteral("Choose a folder"));
    lay->addWidget(field_, 1);
    lay->addWidget(browse_);
    QObject::connect(browse_, &QPushButton::clicked, this, [this] { choose(); });
    path_ = QDir::currentPath();
    field_->setText(QDir::toNativeSeparators(path_));
}

void FolderChooser::setPath(const QString& path) {
    QDir d(path);
    if (path.isEmpty() || !d.exists()) VbError::raise(err::PathNotFound, name());
    path_ = d.absolutePath();
    field_->setText(QDir::toNativeSeparators(path_));
    fireChange();
}

bool FolderChooser::choose() {
    const QString chosen = ui::dialogs().chooseFolder(title_, path_);
    if (chosen.isEmpty()) return false;
    try {
        setPath(chosen);
    } catch (const VbError&) {
        return false;
    }
    return true;
}

void openChosenFolder(FolderChooser& drive, ui::DirListBox& folders) {
    try {
        folders.setPath(drive.Path());
    } catch (const VbError&) {
        ui::MsgBox(QStringLiteral("Not ready reading Drive ") + QDir::toNativeSeparators(drive.Path()),
                   ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Disk Drive Error"));
        drive.setPath(folders.Path());
    }
}

void reportUnexpected(const VbError& e, const QString& title, const QString& after) {
    QString text = unexpectedErrorText(e.number(), e.source(), e.description());
    if (!after.isEmpty()) text += QStringLiteral("\n\n") + after;
    ui::MsgBox(text, ui::mb::OKOnly, title);
}

void showScreen(const QString& name) {
    if (ui::Form* f = ui::Forms::getByName(name)) f->Show();
}

void useUtilityFont(QWidget& screen) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8);
    screen.setFont(f);
}

void setBoxedLabel(ui::Label& l, bool white) {
    l.setWordWrap(true);
    l.setFrameStyle(QFrame::Box | QFrame::Plain);
    l.setMargin(2);
    if (white) l.setBackColor(ui::color::White);
}

}  // namespace tw::utilities
