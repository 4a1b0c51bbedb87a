#pragma once
// The files of one filing run. Each file is written under a temporary name in
// its folder and takes its own name only when the run commits the set, which
// replaces an earlier file of that name then (or a link at the name: the
// file takes the link's place, and what the link leads to stays as it was). A set that is not committed
// (the run stopped, whatever the way out) removes its unfinished files and
// leaves every earlier file as it was.
#include "platform/core/ReplacingFile.h"
#include "platform/core/VbError.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace tw::filing {

class OutputFile {
public:
    // Opens the temporary file beside `finalPath`; error 75 when it cannot,
    // error 61 (diskFullError, naming the folder) whenever a write finds its
    // disk full, and WriteRefused (75) whenever the disk or device refuses a
    // write, a sync or the name, saying what was kept.
    explicit OutputFile(const QString& finalPath);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // One record or line as ASCII, ended by CR LF unless `lineEnd` is false.
    void line(const QString& text, bool lineEnd = true);
    // The same for a record built as bytes.
    void lineOfBytes(const QByteArray& text, bool lineEnd = true) { write(text.constData(), text.size(), lineEnd); }
    // Where the next line starts; a line written there may be written again
    // (`rewrite`, the same length) once what it says is known.
    qint64 position() const;
    void rewrite(qint64 at, const QString& text);
    // Hands every line written to the file.
    void finishWriting();
    // Gives the file its own name; WriteRefused (or 61) when that fails.
    void commit();
    bool committed() const { return committed_; }
    // Drops the unfinished file; an earlier file of the name stays as it was.
    void discard();
    const QString& path() const { return path_; }

private:
    void write(const char* text, qsizetype size, bool lineEnd);
    // Hands the file every whole piece gathered; the rest stays gathered.
    void handOverPieces();
    // Hands the file everything gathered.
    void flush();
    VbError noRoom() const;
    // The error of a write or commit that the disk or device refused, the
    // system's words `why` in it; it says what was kept.
    WriteRefused refused(const QString& why) const;
    // Raises the error of the write or commit that just failed: the full
    // disk, or the refusal (errno as the failed call left it).
    [[noreturn]] void throwNotWritten() const;

    QString path_;
    bool committed_ = false;
    std::unique_ptr<ReplacingFile> file_;
    // The lines not yet handed to the file: a run writes many thousand short
    // records, gathered here and handed over in large pieces.
    std::vector<char> pending_;
};

class OutputFileSet {
public:
    OutputFileSet() = default;
    ~OutputFileSet() { discard(); }
    OutputFileSet(const OutputFileSet&) = delete;
    OutputFileSet& operator=(const OutputFileSet&) = delete;

    // A new file of the set, written until the set is committed or dropped.
    OutputFile& open(const QString& finalPath);
    // Gives every file its own name, in the order opened; the full paths.
    QStringList commit();
    // Drops every file not yet committed.
    void discard();

private:
    std::vector<std::unique_ptr<OutputFile>> files_;
};

}  // namespace tw::filing
