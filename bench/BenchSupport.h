#pragma once
// What the benchmark rows share beside their goals (BenchGoals.h): each side
// of a row run in a process of its own, so that its peak memory is the one
// the operating system counts for that work alone; the comparison of what the
// two sides wrote; and the drawing of the direct print programs.
//
// A row with two sides:
//   1. Register each side by name in the bench's file:
//        bool layerSide(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
//            ... set up (not timed) ...
//            work.start(); ... the work ...; work.stop();   // or work.time([&] { ... });
//            report << outputPath;   // what the row compares afterwards
//            return completed;
//        }
//        const bench::SideRegistration layer("miscprint-layer", layerSide);
//      A side that times nothing is timed as its whole process; a side
//      that is a program of its own is registered with ProgramSide.
//   2. In the row: `const bench::Pair p = bench::compareSides("miscprint-layer", "miscprint-direct", {folder}, rounds);`
//      runs both sides `rounds` times, alternating, each run in a child
//      process (`tarnwell_bench --side NAME ARG...`); p.layer.side and
//      p.direct.side hold the median time, the largest peak, whether every
//      run completed and each round's time, p.layer.report what the last run
//      reported.
//   3. Compare the outputs (`sameFile`, `samePdfText`) and print the row with
//      `bench::comparisonRow(what, p.layer.side, p.direct.side, goal, peakLimitMb, same, why)`;
//      a growth limit (flat memory) is a `limitRow` of the difference of two peaks.
#include "BenchGoals.h"
#include "platform/db/Database.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

class QPdfWriter;
class QTemporaryDir;
struct sqlite3_stmt;
class QPainter;

namespace bench {

// The time of a side's work: the median of its laps (a side that times
// nothing is timed from its process's start to its end).
class Stopwatch {
public:
    void start() { started_ = Clock::now(); }
    void stop() { laps_.push_back(msSince(started_)); }
    template <class F> void time(F&& f) {
        start();
        f();
        stop();
    }
    bool timed() const { return !laps_.empty(); }
    double ms() const { return median(laps_); }

private:
    Clock::time_point started_ = Clock::now();
    std::vector<double> laps_;
};

using SideFunction = bool (*)(const QStringList& args, Stopwatch& work, QStringList& report);
struct SideRegistration {
    SideRegistration(const char* name, SideFunction run);
};

// A side that is a program of its own, built beside the bench (`program`,
// found in the bench's folder) and given `leading` before the row's
// arguments; it ends with the lines a side child prints (sideChild). A
// program that times nothing of itself is timed as a whole process.
struct ProgramSide {
    ProgramSide(const char* name, const char* program, QStringList leading);
};

// A side as one or more child processes ran it, with the report of the last.
struct SideRun {
    Side side;
    QStringList report;
};
struct Pair {
    SideRun layer, direct;
};

// The child's part (main): runs the side registered as `name`, then prints
// its figures for the parent. Exit code 0 when the side completed.
int sideChild(const QString& name, const QStringList& args);
// Runs side `name` in a child process once.
SideRun runSide(const QString& name, const QStringList& args);
// Runs `rounds` times each of two sides, alternating, at least
// MinimumRounds times, each child given the round's number (from 0) after
// `args`; a side's report is that of its last round (whose files are the
// ones left to compare).
constexpr int MinimumRounds = 3;
Pair compareSides(const QString& layer, const QString& direct, const QStringList& args, int rounds);

// A print row at several sizes: for each size the bench's data is filled
// (`fill`), both sides print (MinimumRounds rounds at every size) and their
// PDF files are compared by text; each size is a row
// against `goal` (and `peakLimitMb` when > 0), and the growth of the
// program's peak from the first size to the last a row against
// `growthLimitMb` (flat memory). `what` and `growth` take the size as %L1.
struct PrintRows {
    const char* layer;
    const char* direct;
    const char* what;
    const char* growth;
    std::vector<int> sizes;
    double goal;
    double peakLimitMb;
    double growthLimitMb;
};
void printRows(const PrintRows& rows, const QString& folder, const std::function<void(int size)>& fill);

// The rows of a filing run: at each size, after `fill(owners, size)` (that
// many payers or employers of `size` records each), the two sides run over
// `folder` (given the number of owners after it) the size's number of rounds
// and the files each reports are compared byte for byte, pair by pair. Each
// size is a row held to the goal beside the direct side (the size's own,
// where the process's start and the first check of the file weigh more than
// at the bureau's sizes, else `goal`) and to the peak limit. `what` names a
// row, "%L1" the owners and "%L2" the size. Gives the program side of every
// size, in order.
struct FileRowSize {
    int owners;
    int size;
    int rounds;
    double goal = 0;  // 0: the rows' goal
};
struct FileRows {
    const char* layer;
    const char* direct;
    const char* what;
    std::vector<FileRowSize> sizes;
    double goal;
    double peakLimitMb;
};
std::vector<Side> fileRows(const FileRows& rows, const QString& folder, const std::function<void(int owners, int size)>& fill);

// Whether the files of two lists hold the same bytes pair by pair; `why`
// says where they differ.
bool sameFiles(const QStringList& a, const QStringList& b, QString* why);
// Whether two files hold the same bytes; `why` says where they differ.
bool sameFile(const QString& a, const QString& b, QString* why);
// Whether two PDF files hold the same pages with the same text on each, as
// pdftotext (poppler-utils) reads them; runs of blanks count as one. Without
// pdftotext the files cannot be compared: false, and `why` says so.
bool samePdfText(const QString& a, const QString& b, QString* why);

// The pages of a direct print program, drawn as a plain QPainter program
// draws them: Letter paper at 300 dpi on a PDF writer over a file written in
// blocks, a form picture drawn once into a grey image placed on every page,
// and texts in a fixed-pitch face at positions in inches, the top of the text
// box given (as the print engine places them), each face's metrics taken
// once.
class DirectPdf {
public:
    explicit DirectPdf(const QString& path);
    ~DirectPdf();
    // A blank form drawn into an image at 300 dpi.
    static QImage picture(const QString& svgPath);
    // Starts a page, over `picture` when there is one.
    void page(const QImage* picture);
    // Text at `left`, `top`; alignment 2 ends it at left + width.
    void text(double left, double top, double pointSize, const QString& text, int alignment = 0, double width = 0);

private:
    struct Face;
    class File;
    const Face& face(double size);
    std::unique_ptr<File> file_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    std::map<double, std::unique_ptr<Face>> faces_;
    double current_ = 0;
    bool started_ = false;
};

// Sends every job of the process to the PDF file `path`, and answers every
// question of a run with `answers` (a bench's child process).
void printToPdf(const QString& path);
void answerWith(std::unique_ptr<tw::ui::DialogService> answers);
// A child's start on the program: the program folder (also the current
// folder) `folder`, every question answered by `answers`, the screens
// registered.
void startProgramIn(const QString& folder, std::unique_ptr<tw::ui::DialogService> answers);

// A folder of the section `section` ("fire", "print" ...) under the
// system's temporary folder, removed with the object. A section that cannot
// have one says why and counts a miss (nullptr): the folder TMPDIR names must
// be a folder this user can write, as an unknown one would otherwise leave
// the section's folders in the root of the file system.
std::unique_ptr<QTemporaryDir> workFolder(const char* section);

// The file `name` in the folder a side is given first.
QString inFolder(const QStringList& args, const char* name);

// What the direct programs read and print: a text cell, an amount cell in
// cents, and an amount in dollars and cents (nothing for 0).
QString textOf(sqlite3_stmt* st, int column);
qint64 centsOf(sqlite3_stmt* st, int column);
QString money(qint64 cents);

}  // namespace bench
