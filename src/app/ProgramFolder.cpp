#include "ProgramFolder.h"
#include "platform/core/FileMode.h"
#include "platform/core/Paths.h"
#include "platform/db/Database.h"
#include "shell/ScreenColor.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace tw::app {

QStringList prepareProgramFolder(const QString& folder) {
    QDir().mkpath(folder);
    QStringList created;
    // Schemas: schema/<database name>.sql makes <database name>.mdb.
    QDirIterator schemas(QStringLiteral(":/schema"), {QStringLiteral("*.sql")}, QDir::Files);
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
