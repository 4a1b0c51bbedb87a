#include "ProgramFolder.h"
#include "platform/core/FileMode.h"
#include "platform/core/Paths.h"
#include "platform/core/ReplacingFile.h"
#include "platform/core/WorkingFiles.h"
#include "platform/db/Database.h"
#include "platform/core/VbError.h"
#include "shell/ScreenColor.h"
#include "utilities/SideData.h"
#include "utilities/WholeTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace tw::app {

namespace {
const QString SchemaFolder = QStringLiteral(":/schema");
}  // namespace

QStringList programDatabases() {
    QStringList names;
    QDirIterator schemas(SchemaFolder, {QStringLiteral("*.sql")}, QDir::Files);
    while (schemas.hasNext()) names << QFileInfo(schemas.next()).completeBaseName() + QStringLiteral(".mdb");
    names.sort(Qt::CaseInsensitive);
    return names;
}

QString chosenProgramFolder(const QString& commandLine) {
    if (!commandLine.isEmpty()) return commandLine;
    return qEnvironmentVariable(ProgramFolderVariable);
}

namespace {
// Whether `folder` is the folder the executable lies in, which the program
// runs in when no folder was chosen (in a build, the build folder).
bool isExecutablesFolder(const QString& folder) {
    const QString exe = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    return !exe.isEmpty() && QFileInfo(folder).canonicalFilePath() == exe;
}

// The advice when no program folder was chosen: the set-up script beside the
// build, or a folder of the user's own made with the executable itself.
QString unchosenFolderAdvice(const QString& shown) {
    const QDir exeDir(QCoreApplication::applicationDirPath());
    const QString exe = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    const QString runScript = exeDir.absoluteFilePath(QStringLiteral("../run.sh"));
    const QString script = QFileInfo::exists(runScript)
                               ? QDir::toNativeSeparators(QFileInfo(runScript).canonicalFilePath())
                               : QStringLiteral("./run.sh in the program's source folder");
    return QStringLiteral("No program folder was chosen, and the program's own folder %1 is not one.\n\n"
                          "Start the program with %2, which prepares the program folder ./program beside it and "
                          "starts the program there; or prepare a folder of your own and start the program in it:\n\n"
                          "    %3 --prepare ~/tarnwell\n    %3 --program-folder ~/tarnwell\n\n"
                          "The variable %4 may name the folder instead of --program-folder.")
        .arg(shown, script, exe, QLatin1String(ProgramFolderVariable));
}
}  // namespace

QString missingDatabasesMessage(const QString& folder) {
    QStringList missing;
    const QStringList all = programDatabases();
    for (const QString& name : all)
        if (Paths::findFile(Paths::resolve(folder, name)).isEmpty()) missing << name;
    if (missing.isEmpty()) return QString();
    const QString shown = QDir::toNativeSeparators(folder);
    if (isExecutablesFolder(folder)) return unchosenFolderAdvice(shown);
    const QString what = missing.size() == all.size()
                             ? QStringLiteral("The program folder %1 holds none of the program's databases (%2).")
                                   .arg(shown, missing.join(QStringLiteral(", ")))
                             : QStringLiteral("The program folder %1 lacks the program's database %2.")
                                   .arg(shown, missing.join(QStringLiteral(", ")));
    return what + QStringLiteral("\n\nTo prepare it, run\n\n    tarnwell --prepare %1\n\nor start the program with "
                                 "./run.sh, which prepares its program folder (TARNWELL_PROGRAM_FOLDER, or ./program) "
                                 "and starts the program there. Another folder is chosen with --program-folder DIR or "
                                 "the variable %2.")
                      .arg(shown, QLatin1String(ProgramFolderVariable));
}

QStringList prepareProgramFolder(const QString& folder, QStringList* notes) {
    QDir().mkpath(folder);
    QStringList created;
    // A restore that a crash cut short is settled first: cut short between
    // its renames, it left a side's database under its working name only,
    // and a new empty database must not take that name.
    for (const utilities::SideData* side : {&utilities::w2Side(), &utilities::side1099()}) {
        const QString told = utilities::settleInterruptedRestore(*side, folder);
        if (!told.isEmpty() && notes) *notes << told;
        if (utilities::restoreCutShort(*side, folder) &&
            Paths::findFile(Paths::resolve(folder, side->database)).isEmpty())
            throw VbError(err::PathFileAccess,
                          QStringLiteral("Another window of the program is restoring %1 at this moment; no empty "
                                         "database was laid out in its place. Wait until it has finished.")
                              .arg(QDir::toNativeSeparators(Paths::resolve(folder, side->database))),
                          folder);
    }
    // What a window stopped while writing here left.
    if (const QString told = leftTemporariesRemovedText(folder, removeLeftTemporaries(folder)); !told.isEmpty() && notes)
        *notes << told;
    // A link that leads nowhere at a database's name is refused, naming it,
    // before anything is laid out: the database would be made where it leads.
    for (const QString& dbName : programDatabases()) {
        const QString target = Paths::resolve(folder, dbName);
        if (!QFileInfo::exists(target) && isLink(target)) throw db::Connection::newFileThroughLink(target, target);
    }
    // Schemas: schema/<database name>.sql makes <database name>.mdb.
    QDirIterator schemas(SchemaFolder, {QStringLiteral("*.sql")}, QDir::Files);
    while (schemas.hasNext()) {
        const QString res = schemas.next();
        const QString dbName = QFileInfo(res).completeBaseName() + QStringLiteral(".mdb");
        QFile f(res);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString target = Paths::resolve(folder, dbName);
        if (db::createDatabaseFromSchema(target, QString::fromUtf8(f.readAll()))) created << dbName;
    }
    // Templates and pictures.
    QDirIterator forms(QStringLiteral(":/forms"), QDir::Files, QDirIterator::Subdirectories);
    while (forms.hasNext()) {
        const QString res = forms.next();
        const QString name = QFileInfo(res).fileName();
        const QString target = Paths::resolve(folder, name);
        if (QFileInfo::exists(target)) continue;
        if (QFile::copy(res, target)) {
            // A copy takes the read-only access of the compiled-in file.
            QFile::setPermissions(target, newFilePermissions());
            created << name;
        }
    }
    // The screen colour settings, in the design colour. The program looks
    // for them in the folder it runs in, which run.sh makes this folder.
    for (const QString& name : {shell::W2ColorFile, shell::ColorFile1099}) {
        const QString target = Paths::resolve(folder, name);
        if (QFileInfo::exists(target)) continue;
        QFile f(target);
        const QByteArray text = shell::screenColorFileText(ui::color::DesignColor);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly) && f.write(text) == text.size()) created << name;
    }
    return created;
}

}  // namespace tw::app
