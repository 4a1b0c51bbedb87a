// Renders screens to PNG files, headless, so their look can be checked:
//   tarnwell_snapshots OUTDIR [screen ...]     (default: every registered screen)
// Screens are loaded over a temporary program folder laid out as the run
// command does.
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "platform/core/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

namespace {
// Answers every box with its default so that loading never waits.
class Silent : public tw::ui::DialogService {
public:
    int messageBox(const tw::ui::MessageBoxRequest& r) override {
        QTextStream(stderr) << "box: " << r.title << " | " << r.prompt << '\n';
        return r.buttons() == 0 ? tw::ui::mb::OK : tw::ui::mb::Cancel;
    }
    QString inputBox(const tw::ui::InputBoxRequest&) override { return {}; }
    bool chooseColor(tw::ui::VbColor, tw::ui::VbColor&) override { return false; }
    int choosePrinter(const QStringList&, int) override { return -1; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
};
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwell 1099/W-2"));
    tw::ui::useScreenFonts();
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        QTextStream(stderr) << "usage: tarnwell_snapshots OUTDIR [screen ...]\n";
        return 2;
    }
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tw-snap-XXXXXX"));
    tw::app::prepareProgramFolder(folder.path());
    tw::Paths::setProgramFolder(folder.path());
    QDir::setCurrent(folder.path());
    tw::ui::installDialogService(std::make_unique<Silent>());
    tw::app::registerScreens();
    QDir().mkpath(args[0]);
    QStringList names = args.mid(1);
    if (names.isEmpty()) names = tw::ui::Forms::factoryNames();
    for (const QString& n : names) {
        tw::ui::Form* f = tw::ui::Forms::getByName(n);
        if (!f) {
            QTextStream(stderr) << "no screen " << n << '\n';
            continue;
        }
        f->setWindowState(tw::ui::Form::WindowState::Normal);
        if (f->width() > 1400 || f->height() > 1000) f->resize(std::min(f->width(), 1280), std::min(f->height(), 900));
        f->show();
        QApplication::processEvents();
        f->grab().save(QDir(args[0]).filePath(n + QStringLiteral(".png")));
        QTextStream(stdout) << n << ".png\n";
        f->hide();
    }
    tw::ui::Forms::unloadAll();
    return 0;
}
