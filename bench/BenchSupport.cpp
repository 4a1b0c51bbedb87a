/*
 * Runs each side of a row in a child process and compares what the two sides produced. Static
 * registration objects fill two tables of names; compareSides has runSide start either a
 * registered program or this executable again with --side, and in that child sideChild runs the
 * function and prints marked lines, which runSide parses back. printRows and fileRows build whole
 * table rows on this, with the PDF or byte comparison as the test for same work. The rest serves
 * the sides themselves: drawing a PDF directly, steering print output and dialogs, and reading
 * SQLite cells.
 */
#include "BenchSupport.h"

#include "app/Startup.h"
#include "platform/core/Paths.h"
#include "platform/db/Database.h"
#include "platform/print/PrintOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cmath>
#include <sqlite3.h>

namespace bench {

namespace {

// The map lives inside the function so that registration objects in other source files can insert
// into it during static initialization, in whatever order those files are initialized.
std::map<QString, SideFunction>& sides() {
    static std::map<QString, SideFunction> m;
    return m;
}

struct Program {
    QString executable;
    QStringList leading;
};
std::map<QString, Program>& programs() {
    static std::map<QString, Program> m;
    return m;
}

// The line a child ends with: whether it completed, its time and its peak.
const QByteArray FiguresMark = "@side ";
// Marks one reported string per line. The parent splits the output at line ends and ignores
// unmarked lines, so a reported string must not hold a line break.
const QByteArray ReportMark = "@report ";

}  // namespace

SideRegistration::SideRegistration(const char* name, SideFunction run) { sides()[QString::fromLatin1(name)] = run; }

ProgramSide::ProgramSide(const char* name, const char* program, QStringList leading) {
    programs()[QString::fromLatin1(name)] = {QString::fromLatin1(program), std::move(leading)};
}

int sideChild(const QString& name, const QStringList& args) {
    const auto found = sides().find(name);
    if (found == sides().end()) {
        std::fprintf(stderr, "no side named %s\n", qPrintable(name));
        // The parent takes any exit code but 0 as a failed run; 2 tells an unknown name from a
        // side that ran and failed (1).
        return 2;
    }
    Stopwatch work;
    QStringList report;
    const bool ok = found->second(args, work, report);
    for (const QString& line : report) std::printf("%s%s\n", ReportMark.constData(), qPrintable(line));
    // A line such as "@side 1 152.348 87.4": completed, milliseconds, peak in MB. A time of -1
    // tells the parent to use its own wall time. The peak is read after the work and is the
    // process's high-water mark, so it includes the side's set-up unless the side reset it.
    std::printf("%s%d %.3f %.1f\n", FiguresMark.constData(), ok ? 1 : 0, work.timed() ? work.ms() : -1.0, peakMb());
    std::fflush(stdout);
    return ok ? 0 : 1;
}

SideRun runSide(const QString& name, const QStringList& args) {
    QProcess p;
    // The child's error messages go straight to the bench's own error stream; standard output
    // stays captured for the parsing below.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto program = programs().find(name);
    const auto started = Clock::now();
    // A name in the table of programs wins over a side function of the same name.
    if (program != programs().end())
        p.start(QDir(QCoreApplication::applicationDirPath()).filePath(program->second.executable),
                program->second.leading + args);
    else
        p.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--side"), name} + args);
    // Waits without a time limit, as a side may well run longer than Qt's default of 30 seconds.
    p.waitForFinished(-1);
    // Taken before the output is parsed, so it covers the child from start to exit and nothing of
    // the parent's work.
    const double wall = msSince(started);
    SideRun run;
    bool ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    bool figures = false;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        if (line.startsWith(ReportMark)) run.report << QString::fromUtf8(line.mid(ReportMark.size()));
        if (!line.startsWith(FiguresMark)) continue;
        const QList<QByteArray> f = line.mid(FiguresMark.size()).split(' ');
        // A marked line without exactly three fields is not taken as figures.
        if (f.size() != 3) continue;
        figures = true;
        ok = ok && f[0] == "1";
        const double ms = f[1].toDouble();
        run.side.ms = ms >= 0 ? ms : wall;
        run.side.peakMb = f[2].toDouble();
    }
    // A clean exit alone is not enough: without a readable figures line, time and peak would still
    // be 0, so the run counts as failed.
    run.side.ok = ok && figures;
    return run;
}

Pair compareSides(const QString& layer, const QString& direct, const QStringList& args, int rounds) {
    Pair pair;
    // Starts true because add() only combines with "and"; the default of false would never change.
    pair.layer.side.ok = pair.direct.side.ok = true;
    pair.layer.side.loadAtStart = pair.direct.side.loadAtStart = loadAverage();
    auto add = [](SideRun& into, const SideRun& run) {
        into.side.rounds.push_back(run.side.ms);
        into.side.ok = into.side.ok && run.side.ok;
        into.side.peakMb = std::max(into.side.peakMb, run.side.peakMb);
        into.report = run.report;
    };
    // Never fewer than three rounds, so that no single round decides a
    // median; the two sides take turns, so that a change of the machine's
    // load meets both, and which goes first changes from round to round, so
    // that neither always meets the machine as the row before left it.
    for (int i = 0; i < std::max(rounds, MinimumRounds); ++i) {
        // The round number goes last, so a side finds it right after the row's own arguments, as
        // addBase in bench_db.cpp does at index 2.
        const QStringList withRound = args + QStringList{QString::number(i)};
        // Round 0 runs layer then direct, round 1 direct then layer, round 2 layer then direct
        // again.
        if (i % 2 == 0) add(pair.layer, runSide(layer, withRound));
        add(pair.direct, runSide(direct, withRound));
        if (i % 2 == 1) add(pair.layer, runSide(layer, withRound));
    }
    pair.layer.side.ms = median(pair.layer.side.rounds);
    pair.direct.side.ms = median(pair.direct.side.rounds);
    return pair;
}

// rows.sizes must not be empty, as the growth row reads the first and the last peak.
void printRows(const PrintRows& rows, const QString& folder, const std::function<void(int size)>& fill) {
    std::vector<double> peaks;
    for (int size : rows.sizes) {
        fill(size);
        const Pair p = compareSides(rows.layer, rows.direct, {folder}, MinimumRounds);
        QString why;
        // When a side failed, the PDF files are not compared and `why` stays empty, so the row
        // shows the miss without a reason line.
        const bool same = p.layer.side.ok && p.direct.side.ok &&
                          samePdfText(p.layer.report.value(0), p.direct.report.value(0), &why);
        const QByteArray what = QString::fromLatin1(rows.what).arg(size).toLatin1();
        comparisonRow(what.constData(), p.layer.side, p.direct.side, rows.goal, rows.peakLimitMb, same, why);
        peaks.push_back(p.layer.side.peakMb);
    }
    const QByteArray growth = QString::fromLatin1(rows.growth).arg(rows.sizes.back()).toLatin1();
    // Only the first and last sizes count: peaks of 80, 95 and 83 MB give a growth of 3 MB.
    limitRow(growth.constData(), peaks.back() - peaks.front(), "MB", rows.growthLimitMb);
}

std::vector<Side> fileRows(const FileRows& rows, const QString& folder, const std::function<void(int owners, int size)>& fill) {
    std::vector<Side> layers;
    for (const FileRowSize& s : rows.sizes) {
        fill(s.owners, s.size);
        const Pair p = compareSides(QString::fromLatin1(rows.layer), QString::fromLatin1(rows.direct),
                                    {folder, QString::number(s.owners)}, s.rounds);
        QString why;
        // The ok flags need no test here, because comparisonRow combines them with `same` itself.
        const bool same = sameFiles(p.layer.report, p.direct.report, &why);
        const QByteArray what = QString::fromLatin1(rows.what).arg(s.owners).arg(s.size).toLatin1();
        comparisonRow(what.constData(), p.layer.side, p.direct.side, s.goal > 0 ? s.goal : rows.goal, rows.peakLimitMb,
                      same, why);
        layers.push_back(p.layer.side);
    }
    return layers;
}

bool sameFiles(const QStringList& a, const QStringList& b, QString* why) {
    // Two empty lists count as different, so sides that reported nothing cannot pass as equal.
    if (a.isEmpty() || a.size() != b.size()) {
        *why = QStringLiteral("%1 files against %2").arg(a.size()).arg(b.size());
        return false;
    }
    // Stops at the first pair that differs and puts the name of the folder holding the first
    // list's file before the reason.
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!sameFile(a[i], b[i], why)) {
            *why = QFileInfo(a[i]).dir().dirName() + ": " + *why;
            return false;
        }
    return true;
}

bool sameFile(const QString& a, const QString& b, QString* why) {
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("cannot read %1 or %2").arg(a, b);
        return false;
    }
    // Both files are read whole. This happens in the comparing process, so it does not touch the
    // peaks the children measured.
    const QByteArray x = fa.readAll(), y = fb.readAll();
    if (x == y) return true;
    // Counts from 0. If one file is the beginning of the other, with 100 and 120 bytes, the
    // difference is reported from byte 100.
    qsizetype at = 0;
    while (at < x.size() && at < y.size() && x[at] == y[at]) ++at;
    *why = QStringLiteral("the files differ from byte %1 on (%2 and %3 bytes)").arg(at).arg(x.size()).arg(y.size());
    return false;
}

bool samePdfText(const QString& a, const QString& b, QString* why) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        *why = QStringLiteral("pdftotext (poppler-utils) is not installed: the two PDF files cannot be compared");
        return false;
    }
    auto pages = [&](const QString& pdf) {
        QProcess p;
        // The final "-" sends the text to standard output, and -q silences the tool's messages.
        p.start(tool, {QStringLiteral("-q"), pdf, QStringLiteral("-")});
        p.waitForFinished(-1);
        QStringList out;
        // A failed run gives an empty list, which the check below turns into a mismatch.
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return out;
        // Pages end with a form feed; blanks and line ends count as one blank.
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        // The form feed after the last page leaves one empty part at the end: "A\fB\f" splits into
        // three for two pages. That is why the message below subtracts 1.
        for (const QString& page : QString::fromUtf8(p.readAllStandardOutput()).split(QChar('\f')))
            out << page.simplified().replace(blanks, QStringLiteral(" "));
        return out;
    };
    const QStringList x = pages(a), y = pages(b);
    if (x.isEmpty() || x.size() != y.size()) {
        *why = QStringLiteral("%1 pages against %2").arg(x.size() - 1).arg(y.size() - 1);
        return false;
    }
    for (qsizetype i = 0; i < x.size(); ++i)
        if (x[i] != y[i]) {
            *why = QStringLiteral("page %1 differs: \"%2\" against \"%3\"").arg(i + 1).arg(x[i].left(160), y[i].left(160));
            return false;
        }
    return true;
}

// ---------------------------------------------------------------------------
// Direct drawing

struct DirectPdf::Face {
    QFont font;
    QFontMetricsF metrics;
    // In the writer's pixels: the distance from the top of a text to its baseline, which text()
    // adds.
    double ascent;
};

// The file a direct program's PDF writer writes to: written in blocks of
// 64 KB, as a program writes a file it owns.
class DirectPdf::File : public QIODevice {
public:
    // Both the file and this device are opened unbuffered, so that buffer_ is the only buffer in
    // the path.
    explicit File(const QString& path) : file_(path) {
        buffer_.reserve(BufferSize);
        file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    ~File() override {
        // Writes the rest that never filled a block. The PDF writer must be gone by then, as it
        // writes through this device.
        file_.write(buffer_);
        file_.close();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override {
        // With 65,000 bytes held and 1,000 arriving, the sum passes 65,536, so the held bytes are
        // written first and the new ones start the next block.
        if (buffer_.size() + len > BufferSize) {
            file_.write(buffer_);
            buffer_.clear();
        }
        // A piece this large bypasses the buffer. The step above has already emptied it, so the
        // bytes keep their order.
        if (len >= BufferSize) return file_.write(data, len);
        buffer_.append(data, len);
        return len;
    }

private:
    static constexpr qint64 BufferSize = 64 * 1024;
    QFile file_;
    QByteArray buffer_;
};

DirectPdf::DirectPdf(const QString& path)
    : file_(std::make_unique<File>(path)), writer_(std::make_unique<QPdfWriter>(file_.get())) {
    writer_->setResolution(300);
    QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(), QPageLayout::Inch);
    // Full page mode puts the origin at the corner of the paper, so positions in inches only need
    // multiplying by 300. The layout is set before the painter begins, as that opens the first
    // page.
    layout.setMode(QPageLayout::FullPageMode);
    writer_->setPageLayout(layout);
    painter_ = std::make_unique<QPainter>(writer_.get());
}

DirectPdf::~DirectPdf() {
    // The order matters: ending the painter completes the document, then the writer goes while its
    // device still exists, and file_ is destroyed last and writes out its buffer.
    painter_->end();
    painter_.reset();
    writer_.reset();
}

QImage DirectPdf::picture(const QString& svgPath) {
    QSvgRenderer svg(svgPath);
    // Letter paper at 300 dpi: 8.5 * 300 = 2550 by 11 * 300 = 3300, the same size as the writer's
    // page.
    QImage form(2550, 3300, QImage::Format_RGB32);
    form.fill(Qt::white);
    {
        QPainter p(&form);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&p, QRectF(0, 0, 2550, 3300));
    }
    // Converted only after the block above has ended the painter on `form`. Grey takes one byte a
    // pixel where RGB32 takes four.
    return form.convertToFormat(QImage::Format_Grayscale8);
}

void DirectPdf::page(const QImage* picture) {
    // The painter already stands on the first page when constructed, so only later calls add one.
    if (started_) writer_->newPage();
    started_ = true;
    if (picture) {
        painter_->setRenderHint(QPainter::SmoothPixmapTransform);
        painter_->drawImage(QRectF(0, 0, 2550, 3300), *picture);
    }
    painter_->setPen(Qt::black);
    // No text has size 0, so the first text of the page sets its font again.
    current_ = 0;
}

// Builds the face for a size on first use and keeps it for the life of the object, so the returned
// reference stays valid across calls.
const DirectPdf::Face& DirectPdf::face(double size) {
    auto it = faces_.find(size);
    if (it == faces_.end()) {
        QFont f(QStringLiteral("Liberation Mono"));
        f.setStyleHint(QFont::TypeWriter, QFont::PreferMatch);
        f.setFixedPitch(true);
        f.setPointSizeF(size);
        f.setHintingPreference(QFont::PreferNoHinting);
        f.setKerning(false);
        // Measured against the writer, so that widths and ascent come in its 300 dpi pixels and
        // not in those of a screen.
        QFontMetricsF metrics(f, writer_.get());
        const double ascent = metrics.ascent();
        it = faces_.emplace(size, std::make_unique<Face>(Face{f, metrics, ascent})).first;
    }
    return *it->second;
}

void DirectPdf::text(double left, double top, double pointSize, const QString& text, int alignment, double width) {
    if (text.isEmpty()) return;
    const Face& f = face(pointSize);
    if (pointSize != current_) {
        painter_->setFont(f.font);
        current_ = pointSize;
    }
    double x = left * 300;
    // Right alignment: left 1, width 2 and a text 150 pixels wide give 300 + 600 - 150 = 750, so
    // the text ends at pixel 900, which is 3 inches.
    if (alignment == 2) x += width * 300 - f.metrics.horizontalAdvance(text);
    // drawText places the baseline, so the ascent is added to the given top.
    painter_->drawText(QPointF(x, top * 300 + f.ascent), text);
}

void printToPdf(const QString& path) {
    using tw::print::PrintOutput;
    PrintOutput::setCaptureSink({});
    PrintOutput::select(PrintOutput::pdfFileChoice());
    // The prompt gives the same path whatever name is suggested. The lambda holds its own copy of
    // `path`, as it is called after this function has returned.
    PrintOutput::setSaveAsPrompt([path](const QString&) { return path; });
}

void answerWith(std::unique_ptr<tw::ui::DialogService> answers) { tw::ui::installDialogService(std::move(answers)); }

void startProgramIn(const QString& folder, std::unique_ptr<tw::ui::DialogService> answers) {
    tw::Paths::setProgramFolder(folder);
    QDir::setCurrent(folder);
    answerWith(std::move(answers));
    tw::app::registerScreens();
}

std::unique_ptr<QTemporaryDir> workFolder(const char* section) {
    // Qt names the folder TMPDIR names, /tmp without one, and nothing for a
    // path that does not exist.
    const QString base = QDir::tempPath();
    const QFileInfo info(base);
    QString why;
    if (base.isEmpty() || !info.isDir())
        why = QStringLiteral("TMPDIR names no folder (\"%1\")").arg(qEnvironmentVariable("TMPDIR"));
    else if (!info.isWritable())
        why = QStringLiteral("the temporary folder %1 cannot be written").arg(base);
    // QTemporaryDir replaces the XXXXXX with random letters, so benches running at the same time
    // get folders of their own.
    auto dir = why.isEmpty() ? std::make_unique<QTemporaryDir>(QDir(base).filePath(QStringLiteral("tw-%1-bench-XXXXXX").arg(QLatin1String(section))))
                             : nullptr;
    if (dir && !dir->isValid()) why = dir->errorString();
    if (why.isEmpty()) return dir;
    // Laid out like a table row and counted as a miss, so a section that could not run still fails
    // the bench.
    std::printf("%-52s MISSED: no temporary folder: %s\n", section, qPrintable(why));
    ++missed();
    return nullptr;
}

QString inFolder(const QStringList& args, const char* name) { return QDir(args.value(0)).filePath(QString::fromLatin1(name)); }

QString textOf(sqlite3_stmt* st, int column) {
    // A NULL cell gives a null pointer with length 0 and so an empty string.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column)), sqlite3_column_bytes(st, column));
}

// Rounds instead of truncating: 1.15 * 100 is slightly below 115 in binary and would otherwise
// lose a cent.
qint64 centsOf(sqlite3_stmt* st, int column) { return std::llround(sqlite3_column_double(st, column) * 100); }

QString money(qint64 cents) {
    if (cents == 0) return {};
    // 123456 gives "1234.56" and 5 gives "0.05".
    return QString::asprintf("%lld.%02lld", cents / 100, cents % 100);
}

}  // namespace bench
