#include "ScreenColor.h"
#include "platform/core/Paths.h"
#include "platform/core/ReplacingFile.h"
#include "platform/core/WorkingFiles.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/vb/Vb.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace tw::shell {

namespace {

// Whether the text starts, after blanks, with a number: digits, a point and
// digits, either with a sign, or a hexadecimal (&H) or octal (&O) number.
// Without one the text is no setting at all, not the colour 0.
bool hasLeadingNumber(const QString& text) {
    static const QRegularExpression rx(QStringLiteral("^[ \\t\\r\\n]*([+-]?[ ]*(\\d|\\.\\d)|&[Hh][0-9A-Fa-f]|&[Oo]?[0-7])"));
    return rx.match(text).hasMatch();
}

// Where a setting that holds no colour goes wrong, for its error: the
// line that the number should begin (the first that is not blank; line 1
// when the file holds nothing but blanks and line ends) and its text:
// " in line 1: \"teal\" is no colour number".
QString inLine(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    // The line end that closes the last line begins no line of its own.
    if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
    int at = 0;
    while (at < lines.size() && lines[at].trimmed().isEmpty()) ++at;
    if (at == lines.size()) return QStringLiteral(" in line 1: the file holds no colour number");
    QString shown = lines[at].trimmed();
    if (shown.size() > 40) shown = shown.left(40) + QStringLiteral("...");
    return QStringLiteral(" in line %1: \"%2\" is no colour number").arg(at + 1).arg(shown);
}

// A setting's text; a byte order mark that an editor put in front is passed
// over.
QString settingText(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    return QString::fromLatin1(bytes);
}

// The file as its errors name it: its whole path.
QString named(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

}  // namespace

QString readScreenColorText(const QString& fileName) {
    const SettingsFile f = readSettingsFile(Paths::inCurrentFolder(fileName));
    return f.found == SettingsFile::Found::File ? settingText(f.bytes) : QString();
}

ui::VbColor readScreenColor(const QString& fileName) {
    const QString path = Paths::inCurrentFolder(fileName);
    const SettingsFile f = readSettingsFile(path);
    if (f.found == SettingsFile::Found::Nothing)
        throw VbError(err::FileNotFound, VbError::describe(err::FileNotFound), named(path));
    // A file no colour setting can be (a folder, a file of megabytes) is
    // refused unread.
    if (f.found != SettingsFile::Found::File)
        throw VbError(err::PathFileAccess, VbError::describe(err::PathFileAccess) + QStringLiteral(": the file ") + f.problem(),
                      named(path));
    const QString text = settingText(f.bytes);
    if (!hasLeadingNumber(text))
        throw VbError(err::TypeMismatch, VbError::describe(err::TypeMismatch) + inLine(text), named(path));
    bool ok = false;
    const qint32 c = vb::colorValueFromText(text, &ok);
    if (!ok) throw VbError(err::Overflow, VbError::describe(err::Overflow) + inLine(text), named(path));
    return ui::fromStoredValue(c);
}

ui::VbColor colorFromSettingText(const QString& text, ui::VbColor fallback) {
    if (!hasLeadingNumber(text)) return fallback;
    bool ok = false;
    const qint32 c = vb::colorValueFromText(text, &ok);
    return ok ? ui::fromStoredValue(c) : fallback;
}

bool applyScreenColor(ui::Form& form, const QString& fileName, std::initializer_list<ui::Control*> controls,
                      std::optional<VbError>* error) {
    ui::VbColor c;
    try {
        c = readScreenColor(fileName);
    } catch (const VbError& e) {
        if (error) *error = e;
        return false;
    }
    form.setBackColor(c);
    for (ui::Control* ctl : controls) ctl->setBackColor(c);
    return true;
}

QByteArray screenColorFileText(ui::VbColor color) {
    return vb::Str(qint64(ui::toStoredValue(color))).toLatin1() + "\r\n";
}

void writeScreenColor(const QString& fileName, ui::VbColor color) {
    // Written through a temporary file so that a failed write keeps the
    // former setting whole.
    const QString path = Paths::inCurrentFolder(fileName);
    int why = 0;
    switch (writeOwnFile(path, screenColorFileText(color), &why)) {
    case OwnFileWrite::Written: return;
    case OwnFileWrite::Link: throw linkRefused(path, QStringLiteral("saving the colour"));
    case OwnFileWrite::Failed: {
        // What refused it, in the words of every other refused write.
        QString refusal = ownFileRefusal(path, why);
        refusal[0] = refusal[0].toUpper();
        throw WriteRefused(err::PathFileAccess, refusal, named(path));
    }
    }
}

}  // namespace tw::shell
