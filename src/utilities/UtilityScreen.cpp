#include "UtilityScreen.h"
#include "platform/core/DiskFull.h"
#include "platform/core/ReplacingFile.h"
#include "platform/db/Connection.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Form.h"
#include "SideData.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>

namespace tw::utilities {

namespace {
// The chooser's "..." button: it shows the focus as every button of the
// screens does, and Enter presses it.
class BrowseButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (!ui::pressOnEnter(*this, e)) QPushButton::keyPressEvent(e);
    }
    void paintEvent(QPaintEvent* e) override {
        QPushButton::paintEvent(e);
        ui::paintButtonFocusFrame(*this);
    }
};
}  // namespace

FolderChooser::FolderChooser(QWidget* parent, const QString& name, const QString& dialogTitle)
    : QWidget(parent), Control(this, name), title_(dialogTitle) {
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    field_ = new QLineEdit(this);
    field_->setReadOnly(true);
    field_->setFocusPolicy(Qt::NoFocus);
    // Only "..." changes the folder: the field has the face of a field that
    // takes no input, as a disabled field is drawn, its text left readable.
    QPalette look = field_->palette();
    const QPalette usual = QApplication::palette(field_);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        look.setColor(g, QPalette::Base, usual.color(QPalette::Disabled, QPalette::Base));
    field_->setPalette(look);
    browse_ = new BrowseButton(QStringLiteral("..."), this);
    browse_->setFixedWidth(28);
    browse_->setToolTip(QStringLiteral("Choose a folder"));
    // The chooser takes the focus on its button.
    setFocusProxy(browse_);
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

BackupFolderList::BackupFolderList(QWidget* parent, const QString& name, std::function<bool(const QString&)> holdsBackup)
    : QListWidget(parent), Control(this, name), holdsBackup_(std::move(holdsBackup)) {
    QObject::connect(this, &QListWidget::itemDoubleClicked, this,
                     [this](QListWidgetItem* it) { setPath(it->data(Qt::UserRole).toString()); });
    // The current folder, listed by the first setPath: telling a backup
    // folder may need the screen that owns the list, not yet made.
    path_ = listed_ = QDir::current().canonicalPath();
}

void BackupFolderList::setPath(const QString& folder) {
    QDir d(folder);
    if (folder.isEmpty() || !d.exists()) VbError::raise(err::PathNotFound, name());
    path_ = d.canonicalPath();
    listed_ = !d.isRoot() && holdsBackup_(path_) ? QFileInfo(path_).absolutePath() : path_;
    const QDir place(listed_);

    clear();
    if (!place.isRoot()) {
        auto* up = new QListWidgetItem(QStringLiteral(".."), this);
        up->setData(Qt::UserRole, QFileInfo(listed_).absolutePath());
    }
    for (const QString& e : place.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        const QString sub = place.filePath(e);
        if (!holdsBackup_(sub)) continue;
        auto* item = new QListWidgetItem(e, this);
        item->setData(Qt::UserRole, sub);
        if (sub == path_) setCurrentItem(item);
    }
    fireChange();
}

QStringList BackupFolderList::entries() const {
    QStringList out;
    for (int i = 0; i < count(); ++i) out << item(i)->text();
    return out;
}

void openChosenFolder(FolderChooser& drive, BackupFolderList& folders) {
    try {
        folders.setPath(drive.Path());
    } catch (const VbError&) {
        ui::MsgBox(QStringLiteral("Not ready reading Drive ") + QDir::toNativeSeparators(drive.Path()),
                   ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Disk Drive Error"));
        drive.setPath(folders.Path());
    }
}

void reportUnexpected(const VbError& e, const QString& title, const QString& after) {
    // A write the disk or device refused says what refused it and what was
    // kept, as a full disk does.
    if (isWriteRefused(e)) {
        QString text = e.description();
        if (!after.isEmpty()) text += QStringLiteral("\n\n") + after;
        ui::MsgBox(text, ui::mb::OKOnly | ui::mb::Exclamation, title);
        return;
    }
    if (isDiskFull(e)) {
        QString text = e.description();
        if (!after.isEmpty()) text += QStringLiteral("\n\n") + after;
        ui::MsgBox(text + QStringLiteral(" Make room on that disk and try again."), ui::mb::OKOnly | ui::mb::Exclamation,
                   title);
        return;
    }
    // A damaged database's message is whole in itself: the file, what is
    // wrong, that nothing was changed and how the data comes back.
    QString text = db::Connection::isDamaged(e) ? e.description() : unexpectedErrorText(e.number(), e.source(), e.description());
    if (!after.isEmpty()) text += QStringLiteral("\n\n") + after;
    ui::MsgBox(text, ui::mb::OKOnly, title);
}

void showScreen(const QString& name) {
    if (ui::Form* f = ui::Forms::getByName(name)) f->Show();
}

void useUtilityFont(QWidget& screen) {
    screen.setFont(ui::screenFont(QStringLiteral("MS Sans Serif"), 8));
}

void setBoxedLabel(ui::Label& l, bool white) {
    l.setWordWrap(true);
    l.setFrameStyle(QFrame::Box | QFrame::Plain);
    l.setMargin(2);
    if (white) l.setBackColor(ui::color::White);
}

}  // namespace tw::utilities
