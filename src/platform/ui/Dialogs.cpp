#include "Dialogs.h"
#include "Control.h"
#include "Form.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace tw::ui {

namespace {
std::unique_ptr<DialogService>& current() {
    static std::unique_ptr<DialogService> s;
    if (!s) s = std::make_unique<QtDialogService>();
    return s;
}

// Remembers the focus before a box opens and puts it back afterwards.
class FocusKeeper {
public:
    FocusKeeper() : w_(QApplication::focusWidget()) {}
    ~FocusKeeper() {
        if (w_ && w_->isVisible() && w_->isEnabled()) {
            if (QWidget* win = w_->window()) win->activateWindow();
            w_->setFocus(Qt::OtherFocusReason);
        }
    }

private:
    QPointer<QWidget> w_;
};
}  // namespace

DialogService& dialogs() { return *current(); }

std::unique_ptr<DialogService> installDialogService(std::unique_ptr<DialogService> s) {
    auto old = std::move(current());
    current() = std::move(s);
    return old;
}

QString programTitle() {
    QString t = QApplication::applicationName();
    return t.isEmpty() ? QStringLiteral("Tarnwell 1099/W-2") : t;
}

int MsgBox(const QString& prompt, int style, const QString& title) {
    FocusKeeper keep;
    MessageBoxRequest r{prompt, style, title.isEmpty() ? programTitle() : title};
    return dialogs().messageBox(r);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    FocusKeeper keep;
    return dialogs().inputBox({prompt, title.isEmpty() ? programTitle() : title, defaultText});
}

// ---- Qt dialogs ----

int QtDialogService::messageBox(const MessageBoxRequest& r) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(r.title);
    box.setText(r.prompt);
    switch (r.icon()) {
    case mb::Critical: box.setIcon(QMessageBox::Critical); break;
    case mb::Question: box.setIcon(QMessageBox::Question); break;
    case mb::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case mb::Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct B { QMessageBox::StandardButton qb; int answer; };
    std::vector<B> buttons;
    switch (r.buttons()) {
    case mb::OKCancel: buttons = {{QMessageBox::Ok, mb::OK}, {QMessageBox::Cancel, mb::Cancel}}; break;
    case mb::AbortRetryIgnore:
        buttons = {{QMessageBox::Abort, mb::Abort}, {QMessageBox::Retry, mb::Retry}, {QMessageBox::Ignore, mb::Ignore}};
        break;
    case mb::YesNoCancel:
        buttons = {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}, {QMessageBox::Cancel, mb::Cancel}};
        break;
    case mb::YesNo: buttons = {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}}; break;
    case mb::RetryCancel: buttons = {{QMessageBox::Retry, mb::Retry}, {QMessageBox::Cancel, mb::Cancel}}; break;
    default: buttons = {{QMessageBox::Ok, mb::OK}}; break;
    }
    QMessageBox::StandardButtons set;
    for (const B& b : buttons) set |= b.qb;
    box.setStandardButtons(set);
    const int d = std::min<int>(r.defaultButton(), int(buttons.size()) - 1);
    box.setDefaultButton(buttons[size_t(d)].qb);
    // Escape answers Cancel where there is one; a Yes/No box ignores it.
    for (const B& b : buttons)
        if (b.answer == mb::Cancel) box.setEscapeButton(b.qb);
    if (buttons.size() == 1) box.setEscapeButton(buttons[0].qb);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const B& b : buttons)
        if (box.button(b.qb) == clicked) return b.answer;
    return r.buttons() == mb::OKOnly ? mb::OK : mb::Cancel;
}

QString QtDialogService::inputBox(const InputBoxRequest& r) {
    bool ok = false;
    QString s = QInputDialog::getText(QApplication::activeWindow(), r.title, r.prompt, QLineEdit::Normal,
                                      r.defaultText, &ok);
    return ok ? s : QString();
}

bool QtDialogService::chooseColor(VbColor initial, VbColor& chosen) {
    QColor c = QColorDialog::getColor(toQColor(initial), QApplication::activeWindow());
    if (!c.isValid()) return false;
    chosen = fromQColor(c);
    return true;
}

int QtDialogService::choosePrinter(const QStringList& choices, int current) {
    QDialog dlg(QApplication::activeWindow());
    dlg.setWindowTitle(QStringLiteral("Print Setup"));
    auto* lay = new QVBoxLayout(&dlg);
    lay->addWidget(new QLabel(QStringLiteral("Printer:"), &dlg));
    auto* combo = new QComboBox(&dlg);
    combo->addItems(choices);
    if (current >= 0 && current < choices.size()) combo->setCurrentIndex(current);
    lay->addWidget(combo);
    auto* bb = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    QObject::connect(bb, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(bb, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    lay->addWidget(bb);
    return dlg.exec() == QDialog::Accepted ? combo->currentIndex() : -1;
}

QString QtDialogService::saveFileName(const QString& title, const QString& suggested, const QString& filter) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggested, filter);
}

QString QtDialogService::chooseFolder(const QString& title, const QString& start) {
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, start);
}

}  // namespace tw::ui
