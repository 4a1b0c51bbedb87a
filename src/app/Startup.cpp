#include "Startup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

#include <QCoreApplication>

namespace tw::app {

namespace {
// Stands in for the start-up screen until the shell's screens exist.
class frmStartup : public ui::Form {
public:
    frmStartup() : ui::Form(QStringLiteral("frmStartup")) {
        setCaption(QStringLiteral("Tarnwell 1099/W-2"));
        setBackColor(ui::color::SysWindowBackground);
        resize(480, 200);
        lblTitle.setGeometry(20, 60, 440, 40);
        lblTitle.setBackColor(ui::color::SysWindowBackground);
        lblTitle.setAlignment(Qt::AlignCenter);
        QFont f(QStringLiteral("Times New Roman"), 24, QFont::Bold);
        f.setItalic(true);
        lblTitle.setFont(f);
    }
    ui::Label lblTitle{this, QStringLiteral("lblTitle"), QStringLiteral("Tarnwell 1099/W-2")};
    void Form_CloseBox() override {
        ui::Forms::unloadAll();
        QCoreApplication::quit();
    }
};
}  // namespace

void startProgram() {
    auto* f = new frmStartup();
    f->Show();
}

}  // namespace tw::app
