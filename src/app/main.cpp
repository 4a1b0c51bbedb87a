// The program: prepares its folder on request, otherwise starts on its
// start-up screen.
//
//   tarnwell [--program-folder DIR]     run; DIR holds the databases and form files
//                                       (default: the folder TARNWELL_PROGRAM_FOLDER
//                                       names, else the folder of the executable)
//   tarnwell --prepare DIR              lay out DIR as a program folder and exit
#include "app/Display.h"
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "platform/core/FileMode.h"
#include "platform/core/MemoryUse.h"
#include "platform/core/Paths.h"
#include "platform/core/VbError.h"
#include "platform/print/PrinterSystem.h"
#include "platform/ui/Fonts.h"
#include "platform/core/TaxYear.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    // Before any file is made: none the program makes is open to other users.
    tw::useFileCreationMask();
    // Memory freed by one sheet or set is kept for the next.
    tw::keepFreedMemory();
    // Preparing a folder needs no screen, so it also works where no display is.
    bool preparing = false;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--prepare", 9) == 0) preparing = true;
    // The screens need a display (and, on a Wayland display, the toolkit's
    // Wayland plugin); without one the toolkit would stop with words about
    // its plug-ins. A platform named in QT_QPA_PLATFORM (the tests' offscreen
    // one) is the user's choice.
    if (!preparing) {
        if (const QString problem = tw::app::displayProblem(); !problem.isEmpty()) {
            std::fputs(qPrintable(problem + QLatin1Char('\n')), stderr);
            return 1;
        }
    }
    std::unique_ptr<QCoreApplication> owner =
        preparing ? std::make_unique<QCoreApplication>(argc, argv) : std::make_unique<QApplication>(argc, argv);
    QCoreApplication& app = *owner;
    QApplication::setApplicationName(QStringLiteral("Tarnwell 1099/W-2"));
    QApplication::setApplicationVersion(tw::taxYearText());

    QCommandLineParser cl;
    cl.setApplicationDescription(QStringLiteral("W-2 and 1099 year-end statements for tax year %1").arg(tw::taxYearText()));
    cl.addHelpOption();
    QCommandLineOption folderOpt(QStringLiteral("program-folder"),
                                 QStringLiteral("Folder of the databases and form files (default: the folder "
                                                "TARNWELL_PROGRAM_FOLDER names, else the program's own)."),
                                 QStringLiteral("dir"));
    QCommandLineOption prepareOpt(QStringLiteral("prepare"), QStringLiteral("Lay out a program folder and exit."),
                                  QStringLiteral("dir"));
    cl.addOption(folderOpt);
    cl.addOption(prepareOpt);
    cl.process(app);

    if (cl.isSet(prepareOpt)) {
        try {
            QStringList notes;
            const QStringList made = tw::app::prepareProgramFolder(cl.value(prepareOpt), &notes);
            QTextStream out(stdout);
            for (const QString& n : notes) out << n << '\n';
            for (const QString& m : made) out << "created " << m << '\n';
            return 0;
        } catch (const tw::VbError& e) {
            QTextStream(stderr) << "Cannot prepare the program folder: " << e.description() << ' ' << e.source() << '\n';
            return 1;
        }
    }
    const QString folder = tw::app::chosenProgramFolder(cl.isSet(folderOpt) ? cl.value(folderOpt) : QString());
    if (!folder.isEmpty()) tw::Paths::setProgramFolder(folder);
    tw::ui::useScreenFonts();
    tw::print::loadPrintingBeside();
    if (!tw::app::startProgram()) return 1;
    return QCoreApplication::exec();
}
