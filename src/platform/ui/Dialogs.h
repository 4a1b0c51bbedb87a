#pragma once
// Message boxes, input boxes and the common dialogs, through one replaceable
// service. The program uses real Qt dialogs; tests install a script that
// answers each expected box and fails on any box it did not expect.
//
// Whatever the service, when a box closes the focus is back on the control
// that had it, and no got-focus or lost-focus event fires.
#include "Colors.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>

class QColorDialog;
class QDialog;
class QInputDialog;
class QMessageBox;
class QWidget;

namespace tw::ui {

// Buttons, icon and default button of a message box, and its answers.
namespace mb {
constexpr int OKOnly = 0;
constexpr int OKCancel = 1;
constexpr int AbortRetryIgnore = 2;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int RetryCancel = 5;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int DefaultButton1 = 0;
constexpr int DefaultButton2 = 256;
constexpr int DefaultButton3 = 512;

constexpr int OK = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace mb

struct MessageBoxRequest {
    QString prompt;
    int style = mb::OKOnly;
    QString title;  // as shown: the program's title when the caller gave none
    QString details;  // a longer text the box shows on request; none when empty
    int buttons() const { return style & 0x7; }
    int icon() const { return style & 0x70; }
    int defaultButton() const { return (style & 0x300) >> 8; }  // 0 first, 1 second, 2 third
};

struct InputBoxRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

class DialogService {
public:
    virtual ~DialogService() = default;
    virtual int messageBox(const MessageBoxRequest& r) = 0;
    // The typed text; Cancel gives "".
    virtual QString inputBox(const InputBoxRequest& r) = 0;
    // The chosen colour; false when the user cancelled.
    virtual bool chooseColor(VbColor initial, VbColor& chosen) = 0;
    // The same with the dialog placed so that it leaves `inSight` (a part of
    // the screen, in its coordinates: the instructions the user reads while
    // choosing) uncovered where the screen has room; services that place no
    // dialog answer as above.
    virtual bool chooseColorBeside(VbColor initial, VbColor& chosen, const QRect& inSight) {
        (void)inSight;
        return chooseColor(initial, chosen);
    }
    // The printer setup: lets the user choose among `choices`; returns the
    // index chosen, or -1 when cancelled.
    virtual int choosePrinter(const QStringList& choices, int current) = 0;
    // The same with a line that explains the choices (no printer installed,
    // for example); services that show no such line answer as above.
    virtual int choosePrinterWithNote(const QStringList& choices, int current, const QString& note) {
        return choosePrinter(choices, current);
    }
    // Where to save a file; "" when cancelled.
    virtual QString saveFileName(const QString& title, const QString& suggested, const QString& filter) = 0;
    // A folder to use; "" when cancelled.
    virtual QString chooseFolder(const QString& title, const QString& start) = 0;
};

// The service in force (the Qt dialogs unless one was installed), each of its
// boxes shown as a wait for the user (see UserWait in Progress.h).
DialogService& dialogs();
// Installs a service; returns the previous one (kept alive by the caller).
std::unique_ptr<DialogService> installDialogService(std::unique_ptr<DialogService> s);

// The program's title, shown on boxes that have none of their own.
QString programTitle();

// The desktop message box: returns the button pressed (mb::OK, mb::Yes, ...).
int MsgBox(const QString& prompt, int style = mb::OKOnly, const QString& title = QString());
// The same with `details`, a text too long for the box itself (a list of
// records, say), which the box shows, scrollable, behind its details button.
int MsgBoxWithDetails(const QString& prompt, const QString& details, int style = mb::OKOnly,
                      const QString& title = QString());
// The desktop input box: the answer, or "" on Cancel.
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());

// Where a window of `frame` size (its frame included) goes on `area` so that
// it leaves `clear` uncovered: below it, above it, right or left of it,
// whichever the area has room for first, centred along `clear`; where none
// has, the one that covers the least of it.
QPoint placeClearOf(const QSize& frame, const QRect& clear, const QRect& area);

// The least width of a box whose title bar shows `title` whole.
int boxWidthForTitle(const QString& title);
// The widest a box is made on the screen the program runs on: a longer
// prompt wraps within it.
int widestBox();

// The real dialogs.
class QtDialogService : public DialogService {
public:
    // The boxes as they are shown, wide enough for their title and prompt.
    static std::unique_ptr<QMessageBox> buildMessageBox(const MessageBoxRequest& r, QWidget* parent = nullptr);
    static std::unique_ptr<QInputDialog> buildInputBox(const InputBoxRequest& r, QWidget* parent = nullptr);
    // The colour dialog, placed clear of `inSight` (see chooseColorBeside).
    static std::unique_ptr<QColorDialog> buildColorDialog(VbColor initial, const QRect& inSight,
                                                          QWidget* parent = nullptr);
    // The printer setup: its pick list is the one QComboBox child.
    static std::unique_ptr<QDialog> buildPrinterSetup(const QStringList& choices, int current, const QString& note,
                                                      QWidget* parent = nullptr);
    int messageBox(const MessageBoxRequest& r) override;
    QString inputBox(const InputBoxRequest& r) override;
    bool chooseColor(VbColor initial, VbColor& chosen) override;
    bool chooseColorBeside(VbColor initial, VbColor& chosen, const QRect& inSight) override;
    int choosePrinter(const QStringList& choices, int current) override;
    int choosePrinterWithNote(const QStringList& choices, int current, const QString& note) override;
    QString saveFileName(const QString& title, const QString& suggested, const QString& filter) override;
    QString chooseFolder(const QString& title, const QString& start) override;
};

}  // namespace tw::ui
