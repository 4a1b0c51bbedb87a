#include "Dialogs.h"
#include "Control.h"
#include "Controls.h"
#include "Form.h"
#include "Progress.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QSpacerItem>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tw::ui {

namespace {
std::unique_ptr<DialogService>& current() {
    static std::unique_ptr<DialogService> s;
    if (!s) s = std::make_unique<QtDialogService>();
    return s;
}

// The window a box opens over: the screen in front, which may have been
// shown by the running handler before the window system made it active.
QWidget* boxOwner() {
    if (Form* f = Forms::frontmost()) return f;
    return QApplication::activeWindow();
}

// Remembers the focus and the screen in front before a box opens, and puts
// both back afterwards: the screen in front stays in front.
class FocusKeeper {
public:
    FocusKeeper() : w_(QApplication::focusWidget()), front_(Forms::frontmost()) {}
    ~FocusKeeper() {
        QWidget* win = front_ && front_->isVisible() ? front_.data() : (w_ ? w_->window() : nullptr);
        if (!win) return;
        win->activateWindow();
        if (w_ && w_->window() == win && w_->isVisible() && w_->isEnabled()) w_->setFocus(Qt::OtherFocusReason);
    }

private:
    QPointer<QWidget> w_;
    QPointer<Form> front_;
};

// Room beside a window title for the title bar's icon and buttons.
constexpr int TitleBarAllowance = 150;
}  // namespace

int boxWidthForTitle(const QString& title) {
    QFont f = QApplication::font();
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(title) + TitleBarAllowance;
}

namespace {
// A title longer than the widest box, cut with an ellipsis: the box would
// otherwise grow past the screen to show it.
QString fittedTitle(const QString& title) {
    QFont f = QApplication::font();
    f.setBold(true);
    return QFontMetrics(f).elidedText(title, Qt::ElideRight, widestBox() - TitleBarAllowance);
}
}  // namespace

int widestBox() {
    const QScreen* s = QGuiApplication::primaryScreen();
    const int area = s ? availableArea(*s).width() : 1024;
    // Room for the box's margins and frame, and around it on the screen.
    return std::min(area * 3 / 4, 720);
}

namespace {
// Every box of the program, whatever service answers it, waits for the user
// as a `UserWait`: the usual pointer over the box, the run's progress window
// out of the way.
class WaitingService : public DialogService {
public:
    int messageBox(const MessageBoxRequest& r) override {
        UserWait wait;
        return current()->messageBox(r);
    }
    QString inputBox(const InputBoxRequest& r) override {
        UserWait wait;
        return current()->inputBox(r);
    }
    bool chooseColor(VbColor initial, VbColor& chosen) override {
        UserWait wait;
        return current()->chooseColor(initial, chosen);
    }
    bool chooseColorBeside(VbColor initial, VbColor& chosen, const QRect& inSight) override {
        UserWait wait;
        return current()->chooseColorBeside(initial, chosen, inSight);
    }
    int choosePrinter(const QStringList& choices, int index) override {
        UserWait wait;
        return current()->choosePrinter(choices, index);
    }
    int choosePrinterWithNote(const QStringList& choices, int index, const QString& note) override {
        UserWait wait;
        return current()->choosePrinterWithNote(choices, index, note);
    }
    QString saveFileName(const QString& title, const QString& suggested, const QString& filter) override {
        UserWait wait;
        return current()->saveFileName(title, suggested, filter);
    }
    QString chooseFolder(const QString& title, const QString& start) override {
        UserWait wait;
        return current()->chooseFolder(title, start);
    }
};
}  // namespace

DialogService& dialogs() {
    static WaitingService waiting;
    return waiting;
}

std::unique_ptr<DialogService> installDialogService(std::unique_ptr<DialogService> s) {
    auto old = std::move(current());
    current() = std::move(s);
    return old;
}

QString programTitle() {
    QString t = QApplication::applicationName();
    return t.isEmpty() ? QStringLiteral("Tarnwell 1099/W-2") : t;
}

int MsgBox(const QString& prompt, int style, const QString& title) { return MsgBoxWithDetails(prompt, {}, style, title); }

int MsgBoxWithDetails(const QString& prompt, const QString& details, int style, const QString& title) {
    FocusKeeper keep;
    MessageBoxRequest r{prompt, style, title.isEmpty() ? programTitle() : title, details};
    return dialogs().messageBox(r);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    FocusKeeper keep;
    return dialogs().inputBox({prompt, title.isEmpty() ? programTitle() : title, defaultText});
}

// ---- Qt dialogs ----

namespace {
struct BoxButton { QMessageBox::StandardButton qb; int answer; };
std::vector<BoxButton> boxButtons(int buttons) {
    switch (buttons) {
    case mb::OKCancel: return {{QMessageBox::Ok, mb::OK}, {QMessageBox::Cancel, mb::Cancel}};
    case mb::AbortRetryIgnore:
        return {{QMessageBox::Abort, mb::Abort}, {QMessageBox::Retry, mb::Retry}, {QMessageBox::Ignore, mb::Ignore}};
    case mb::YesNoCancel: return {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}, {QMessageBox::Cancel, mb::Cancel}};
    case mb::YesNo: return {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}};
    case mb::RetryCancel: return {{QMessageBox::Retry, mb::Retry}, {QMessageBox::Cancel, mb::Cancel}};
    default: return {{QMessageBox::Ok, mb::OK}};
    }
}
}  // namespace

std::unique_ptr<QMessageBox> QtDialogService::buildMessageBox(const MessageBoxRequest& r, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(fittedTitle(r.title));
    box->setText(r.prompt);
    if (!r.details.isEmpty()) box->setDetailedText(r.details);
    switch (r.icon()) {
    case mb::Critical: box->setIcon(QMessageBox::Critical); break;
    case mb::Question: box->setIcon(QMessageBox::Question); break;
    case mb::Exclamation: box->setIcon(QMessageBox::Warning); break;
    case mb::Information: box->setIcon(QMessageBox::Information); break;
    default: box->setIcon(QMessageBox::NoIcon); break;
    }
    const std::vector<BoxButton> buttons = boxButtons(r.buttons());
    QMessageBox::StandardButtons set;
    for (const BoxButton& b : buttons) set |= b.qb;
    box->setStandardButtons(set);
    const int d = std::min<int>(r.defaultButton(), int(buttons.size()) - 1);
    box->setDefaultButton(buttons[size_t(d)].qb);
    // Escape answers Cancel where there is one; a Yes/No box ignores it.
    for (const BoxButton& b : buttons)
        if (b.answer == mb::Cancel) box->setEscapeButton(b.qb);
    if (buttons.size() == 1) box->setEscapeButton(buttons[0].qb);
    // The box sizes itself to its text, which wraps; a strut keeps it as wide
    // as its title, as far as the screen allows.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(std::min(boxWidthForTitle(r.title), widestBox()), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

int QtDialogService::messageBox(const MessageBoxRequest& r) {
    std::unique_ptr<QMessageBox> box = buildMessageBox(r, boxOwner());
    box->exec();
    const QMessageBox::StandardButton clicked = box->standardButton(box->clickedButton());
    for (const BoxButton& b : boxButtons(r.buttons()))
        if (b.qb == clicked) return b.answer;
    return r.buttons() == mb::OKOnly ? mb::OK : mb::Cancel;
}

std::unique_ptr<QInputDialog> QtDialogService::buildInputBox(const InputBoxRequest& r, QWidget* parent) {
    auto box = std::make_unique<QInputDialog>(parent);
    box->setInputMode(QInputDialog::TextInput);
    box->setWindowTitle(fittedTitle(r.title));
    box->setLabelText(r.prompt);
    box->setTextValue(r.defaultText);
    // The dialog keeps to its layout's size: widen the answer field instead,
    // as far as the screen allows; a longer prompt wraps.
    const int promptWidth = box->fontMetrics().horizontalAdvance(r.prompt);
    if (auto* prompt = box->findChild<QLabel*>()) prompt->setWordWrap(true);
    if (auto* answer = box->findChild<QLineEdit*>()) {
        const QMargins m = box->layout() ? box->layout()->contentsMargins() : QMargins();
        answer->setMinimumWidth(std::min(std::max(boxWidthForTitle(r.title), promptWidth), widestBox()) - m.left() -
                                m.right());
    }
    return box;
}

QString QtDialogService::inputBox(const InputBoxRequest& r) {
    std::unique_ptr<QInputDialog> box = buildInputBox(r, boxOwner());
    return box->exec() == QDialog::Accepted ? box->textValue() : QString();
}

bool QtDialogService::chooseColor(VbColor initial, VbColor& chosen) {
    QColor c = QColorDialog::getColor(toQColor(initial), boxOwner());
    if (!c.isValid()) return false;
    chosen = fromQColor(c);
    return true;
}

QPoint placeClearOf(const QSize& frame, const QRect& clear, const QRect& area) {
    constexpr int Gap = 8;
    const int x = clear.center().x() - frame.width() / 2, y = clear.center().y() - frame.height() / 2;
    const QPoint candidates[] = {
        {x, clear.bottom() + 1 + Gap},
        {x, clear.top() - Gap - frame.height()},
        {clear.right() + 1 + Gap, y},
        {clear.left() - Gap - frame.width(), y},
    };
    QPoint best = candidates[0];
    qint64 leastCovered = -1;
    for (QPoint p : candidates) {
        // Kept on the area, it may come to cover part of `clear`.
        p.setX(std::clamp(p.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())));
        p.setY(std::clamp(p.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
        const QRect covered = QRect(p, frame).intersected(clear);
        const qint64 size = covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
        if (size == 0) return p;
        if (leastCovered < 0 || size < leastCovered) {
            leastCovered = size;
            best = p;
        }
    }
    return best;
}

std::unique_ptr<QColorDialog> QtDialogService::buildColorDialog(VbColor initial, const QRect& inSight, QWidget* parent) {
    auto dlg = std::make_unique<QColorDialog>(toQColor(initial), parent);
    // The toolkit's own dialog, which takes the place it is given.
    dlg->setOption(QColorDialog::DontUseNativeDialog);
    const QScreen* s = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!s || inSight.isEmpty()) return dlg;
    dlg->adjustSize();
    // The frame is not known before the window system frames the dialog:
    // room for a title bar and borders.
    const QMargins frame(8, 32, 8, 8);
    const QPoint at = placeClearOf(dlg->size().grownBy(frame), inSight, availableArea(*s));
    dlg->move(at);
    return dlg;
}

bool QtDialogService::chooseColorBeside(VbColor initial, VbColor& chosen, const QRect& inSight) {
    std::unique_ptr<QColorDialog> dlg = buildColorDialog(initial, inSight, boxOwner());
    if (dlg->exec() != QDialog::Accepted) return false;
    const QColor c = dlg->selectedColor();
    if (!c.isValid()) return false;
    chosen = fromQColor(c);
    return true;
}

std::unique_ptr<QDialog> QtDialogService::buildPrinterSetup(const QStringList& choices, int current,
                                                            const QString& note, QWidget* parent) {
    auto dlg = std::make_unique<QDialog>(parent);
    dlg->setWindowTitle(QStringLiteral("Print Setup"));
    auto* lay = new QVBoxLayout(dlg.get());
    if (!note.isEmpty()) {
        auto* explained = new QLabel(note, dlg.get());
        explained->setWordWrap(true);
        lay->addWidget(explained);
    }
    lay->addWidget(new QLabel(QStringLiteral("Printer:"), dlg.get()));
    auto* combo = new QComboBox(dlg.get());
    combo->addItems(choices);
    if (current >= 0 && current < choices.size()) combo->setCurrentIndex(current);
    highlightFaceWithFocus(*combo);
    lay->addWidget(combo);
    auto* bb = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dlg.get());
    QObject::connect(bb, &QDialogButtonBox::accepted, dlg.get(), &QDialog::accept);
    QObject::connect(bb, &QDialogButtonBox::rejected, dlg.get(), &QDialog::reject);
    lay->addWidget(bb);
    dlg->setMinimumWidth(boxWidthForTitle(dlg->windowTitle()) + 100);
    return dlg;
}

int QtDialogService::choosePrinter(const QStringList& choices, int current) {
    return choosePrinterWithNote(choices, current, QString());
}

int QtDialogService::choosePrinterWithNote(const QStringList& choices, int current, const QString& note) {
    std::unique_ptr<QDialog> dlg = buildPrinterSetup(choices, current, note, boxOwner());
    return dlg->exec() == QDialog::Accepted ? dlg->findChild<QComboBox*>()->currentIndex() : -1;
}

QString QtDialogService::saveFileName(const QString& title, const QString& suggested, const QString& filter) {
    // Whether an earlier file is replaced is asked by the caller.
    return QFileDialog::getSaveFileName(boxOwner(), title, suggested, filter, nullptr, QFileDialog::DontConfirmOverwrite);
}

QString QtDialogService::chooseFolder(const QString& title, const QString& start) {
    return QFileDialog::getExistingDirectory(boxOwner(), title, start);
}

}  // namespace tw::ui
