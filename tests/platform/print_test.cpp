/*
 * Checks how print jobs are recorded from the settings of DMWin and the calls of Printer, how
 * their pages are drawn, and how they leave as a PDF file or reach a print queue. While the
 * fixture's capture sink is set, a finished job lands in jobs_, where its items are compared;
 * tests of real output clear the sink first, then select the PDF file or a printer. Sink, save
 * prompt, output choice and program folder are shared by the whole process, so the fixture puts
 * them back after each test. The helpers follow the order a job needs: jobSetup, then pageStart,
 * fontGroup and item for each page, then jobEnd.
 */
#include "platform/core/Currency.h"
#include "platform/core/Paths.h"
#include "platform/core/Value.h"
#include "platform/core/VbError.h"
#include "platform/print/DMWin.h"
#include "platform/print/PrintOutput.h"
#include "platform/print/Printer.h"
#include "platform/print/Renderer.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "support/UnwritableFolder.h"
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>

using namespace tw::print;
using tw::Currency;
using tw::Paths;
using tw::Value;
using tw::VbError;

namespace {

// A blank-form drawing: one black block at 4.25-5.25 in across, 5.5-6 in down.
const char* kFormSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='8.5in' height='11in' viewBox='0 0 850 1100'>"
    "<rect x='425' y='550' width='100' height='50' fill='black'/></svg>";

// Turns an item into one line of text, so that a failed comparison prints both items in readable
// form. The item {1.0, 2.0, 1.2, 0, "Courier New", 12, false, "2.25"} becomes "(1,2 w1.2 a0
// Courier New 12) '2.25'". Numbers come out with QString's default six significant digits, so a
// smaller difference goes unnoticed. The text is filled in last, and a percent sign in it is
// therefore not taken for a place marker.
std::string show(const PrintItem& i) {
    return QStringLiteral("(%1,%2 w%3 a%4 %5 %6%7) '%8'")
        .arg(i.left).arg(i.top).arg(i.width).arg(i.alignment).arg(i.fontName).arg(i.fontSize)
        .arg(i.bold ? QStringLiteral(" bold") : QString()).arg(i.text)
        .toStdString();
}

// Keeps the order of the items, so comparing two lists also checks the order in which they were
// recorded.
std::vector<std::string> show(const std::vector<PrintItem>& items) {
    std::vector<std::string> out;
    for (const PrintItem& i : items) out.push_back(show(i));
    return out;
}

// Counts page objects in the raw bytes. Latin-1 maps each byte to one character, so binary streams
// in the file do not disturb the search. A file that could not be read gives 0.
int pdfPageCount(const QByteArray& pdf) {
    // The lookahead keeps the page tree out of the count: "/Type /Page" followed by a line end
    // matches, "/Type /Pages" does not.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return int(QString::fromLatin1(pdf).count(page));
}

// A file that cannot be opened reads as empty, which completePdfPages() then reports as -1 and not
// as an error of its own.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The size of the files this process holds open in `folder`, those that have
// a name there and those written under none until they are complete.
qint64 bytesOpenIn(const QString& folder) {
    // Goes through the process's own descriptors, because a file without a name cannot be found by
    // listing the folder. The folder must exist: the canonical path of a missing one is empty,
    // which would leave "/" as the prefix and match every absolute path.
    qint64 bytes = 0;
    // The closing slash keeps a neighbour out: with "/tmp/out/" as prefix, a file in "/tmp/out2"
    // does not match.
    const QByteArray prefix = QFile::encodeName(QFileInfo(folder).canonicalFilePath()) + '/';
    for (const QString& fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System)) {
        const QByteArray link = QFile::encodeName(QStringLiteral("/proc/self/fd/") + fd);
        char target[4096];
        // readlink() writes no terminating zero, so the target is taken by the length n returned.
        // n is not positive where the descriptor was closed after the listing, as the one that
        // read the folder itself may be.
        const ssize_t n = ::readlink(link.constData(), target, sizeof target);
        // stat() goes through the link in /proc and not through the path it shows, so it also
        // reaches an open file whose name is gone. Only regular files count, which leaves out an
        // open folder.
        struct stat st {};
        if (n > 0 && QByteArray(target, int(n)).startsWith(prefix) && ::stat(link.constData(), &st) == 0 &&
            S_ISREG(st.st_mode))
            bytes += st.st_size;
    }
    return bytes;
}

// A whole PDF: its header, its end, and its pages.
int completePdfPages(const QByteArray& pdf) {
    // A file cut short gives -1, which no expected page count equals, so one comparison checks
    // both wholeness and number. The end is trimmed since a line break may follow the end mark.
    return pdf.startsWith("%PDF") && pdf.trimmed().endsWith("%%EOF") ? pdfPageCount(pdf) : -1;
}

// Bounding box of the dark pixels of an image inside a band of rows.
struct Ink {
    // Pixel positions, counted from the left and top of the image; -1 in all three means that the
    // band holds no dark pixel.
    int left = -1, right = -1, top = -1;
};
// Looks at the rows from rowFrom up to but not including rowTo, clamped to the image. A pixel is
// dark below half brightness (128 of 255), so the pale rim of smoothed glyphs and edges does not
// widen the box.
Ink inkIn(const QImage& img, int rowFrom, int rowTo) {
    Ink ink;
    for (int y = std::max(0, rowFrom); y < std::min(img.height(), rowTo); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                // The leftmost and rightmost positions can come from different rows, so both are
                // compared for each dark pixel.
                if (ink.left < 0 || x < ink.left) ink.left = x;
                if (x > ink.right) ink.right = x;
                // Rows are visited downwards, so the first dark pixel found already gives the top.
                if (ink.top < 0) ink.top = y;
            }
    return ink;
}

// A folder where files cannot grow much, as on a full disk: a small file
// system of its own (tmpfs) where the test asks for one and may mount it,
// else a limit on the size of the files this process writes (RLIMIT_FSIZE),
// with which a write past the limit falls short and the next one fails.
// Files written before fill() stay as they are.
class SmallDisk {
public:
    // The folder must exist already. A mount hides what the folder held before, so files that are
    // to stay in view have to be written after this object is made. Mounting needs privileges;
    // where it fails, mounted_ stays false and fill() falls back on the size limit.
    SmallDisk(const QString& folder, bool ownFileSystem) : folder_(QFile::encodeName(folder)) {
        if (ownFileSystem)
            mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                               "size=256k,mode=0700") == 0;
    }
    // The limit goes first, then the mount. MNT_DETACH takes the file system out of the folder at
    // once even if a file in it is still open, where a plain unmount would fail as busy.
    ~SmallDisk() {
        unlimit();
        if (mounted_) ::umount2(folder_.constData(), MNT_DETACH);
    }
    // A copy would lift the limit and unmount the folder a second time when destroyed.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Leaves only `room` bytes for what is written next.
    void fill(qint64 room) {
        // On the mounted file system the space is really used up: a filler file grows in blocks of
        // 4096 bytes until a write fails. The flush in each round matters, because a block still
        // in QFile's buffer would count as written though the disk had no room for it.
        if (mounted_) {
            QFile filler(QDir(QString::fromLocal8Bit(folder_)).filePath(QStringLiteral("filler")));
            if (filler.open(QIODevice::WriteOnly)) {
                const QByteArray block(4096, 'x');
                while (filler.write(block) == block.size() && filler.flush()) {
                }
            }
            // Gives back exactly the room asked for by shortening the filler. Had it grown to 200
            // KiB, a room of 48 KiB would cut it to 152 KiB. The size is kept from going below
            // zero for a room larger than the filler.
            filler.resize(std::max<qint64>(0, filler.size() - room));
            return;
        }
        // Without a mount the limit holds for each file by itself and not for their total: every
        // file this process writes may reach `room` bytes. The old limit is read first, since
        // unlimit() needs it.
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limit = before_;
        // Only the soft limit is lowered. The hard one stays, so a process without privileges may
        // raise the soft limit again in unlimit().
        limit.rlim_cur = rlim_t(room);
        // The default action of SIGXFSZ ends the process. With the signal ignored, the write that
        // cannot go on returns EFBIG, which the code under test can then report.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        limited_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // Does nothing when no limit is in force, so a test can call it early and the destructor can
    // call it again. The limit is raised before the signal's old handler returns; the other way
    // round, a write in between could still end the process.
    void unlimit() {
        if (!limited_) return;
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, oldHandler_);
        limited_ = false;
    }
    // How the system words the failure of a write that finds no room.
    QString cause() const { return QString::fromLocal8Bit(std::strerror(mounted_ ? ENOSPC : EFBIG)); }
    bool mounted() const { return mounted_; }
    // The files of the folder but the filler.
    QStringList files() const {
        // Hidden files are listed too, so a temporary file whose name starts with a dot does not
        // escape the check.
        QStringList names = QDir(QString::fromLocal8Bit(folder_)).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QStringLiteral("filler"));
        return names;
    }

private:
    QByteArray folder_;
    // At most one of the two flags is set: fill() returns before it touches the limit when the
    // folder is a mount of its own. The flags also decide what the destructor has to undo.
    bool mounted_ = false;
    bool limited_ = false;
    rlimit before_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

// The printers of a test: the names it lists, and what each queue answers;
// every document handed over is read when it arrives (it goes afterwards).
class TestPrinters : public PrinterSystem {
public:
    // What one accepted document looked like on arrival. pages is -1 if the PDF handed over was
    // not whole.
    struct Sent {
        QString printer, title;
        int pages = 0;
    };
    // Asked for anew at each call, so a test can take a name out after a printer was selected. The
    // first name is the default printer; with an empty list the default is an empty name.
    QStringList names{QStringLiteral("Office"), QStringLiteral("Front Desk")};
    QString refusal;  // not empty: every queue refuses with this answer
    std::vector<Sent> sent;

    QStringList printerNames() const override { return names; }
    QString defaultPrinterName() const override { return names.value(0); }
    QueueAnswer submit(const QString& printer, const QString& pdfPath, const QString& title) override;
};

QueueAnswer TestPrinters::submit(const QString& printer, const QString& pdfPath, const QString& title) {
    // A refusal is answered with number 0 and the reason, before anything is recorded, so `sent`
    // stays empty for a refused document.
    if (!refusal.isEmpty()) return {0, refusal};
    // The PDF is read within the call, since the caller may remove it as soon as submit() returns.
    sent.push_back({printer, title, completePdfPages(readAll(pdfPath))});
    // The number is the count after the document was added: the first accepted one gets 1, so an
    // accepted job never carries the 0 of a refusal.
    return {int(sent.size()), QString()};
}

// Gives each test a program folder of its own with one template and one blank form, and catches
// finished jobs in jobs_. A test that wants real output must call setCaptureSink({}) before it
// prints.
class PrintTest : public ::testing::Test {
protected:
    // The process-wide settings are saved before any of them is changed, so that TearDown() can
    // put back what was there.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        oldFolder_ = Paths::programFolder();
        oldSink_ = PrintOutput::captureSink();
        oldPrompt_ = PrintOutput::saveAsPrompt();
        oldSelection_ = PrintOutput::selection();
        Paths::setProgramFolder(dir_.path());
        // A template with nothing but a comment leaves both offsets at zero, so pages that use it
        // are not shifted.
        write(QStringLiteral("W2_2UP98.TFL"), "# no calibration\n");
        // Stored as a lower-case .svg while the routines ask for frmW2D22.wmf; every test that
        // draws the form thus depends on findPictureFile() matching the name without regard to
        // case and in place of the .wmf.
        write(QStringLiteral("frmw2d22.svg"), kFormSvg);
        // The sink holds a pointer to this fixture, which lives for one test only; TearDown() must
        // replace it before the fixture is destroyed.
        PrintOutput::setCaptureSink([this](const PrintJob& j) { jobs_.push_back(j); });
    }
    void TearDown() override {
        PrintOutput::setCaptureSink(oldSink_);
        PrintOutput::setSaveAsPrompt(oldPrompt_);
        // An empty selection means that no output had been chosen. It cannot go through select(),
        // which takes the name of a choice and throws on one it does not know.
        if (oldSelection_.isEmpty()) PrintOutput::selectSystemDefault();
        else PrintOutput::select(oldSelection_);
        Paths::setProgramFolder(oldFolder_);
    }

    // Makes the file in the program folder, or replaces its content. The assertion leaves only
    // this function when the file cannot be opened: the test is marked as failed, but the caller
    // goes on.
    void write(const QString& name, const QByteArray& content) {
        QFile f(QDir(dir_.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    // The print routine's steps, as the routines of the forms write them.
    static void jobSetup(DMWin& e, const QString& title) {
        // StartDocument(true) opens the job and drops one still open, while settings such as font
        // and picture stay as they were.
        e.JobTitle(title);
        e.StartDocument(true);
        // The name for a page that is given none of its own: a test that calls NewPage() without
        // pageStart() finds "Page 0" in the record.
        e.PageName("Page 0");
        e.JobSetting51("");
        e.PageWidth(8.5);
        e.PageHeight(11.0);
        e.JobSetting89(false);
        e.Resolution(300);
    }
    static void pageStart(DMWin& e, int n, const QString& templ, const QString& picture) {
        // The name is set before NewPage() and the files after it. Template and picture still
        // count for the new page as long as it has no item, so pageStart() has to come before the
        // page's first item().
        e.PageName(QStringLiteral("Page %1").arg(n));
        e.NewPage(true);
        e.TemplateFile(templ);
        e.BackgroundPicture(picture);
        e.PageSetting13(true);
        e.PageSetting27(true);
    }
    static void fontGroup(DMWin& e, const Value& size) {
        // Name and size hold until they are set again, across pages and even into the next job.
        // The size is a Value, so a test can pass 10 as well as 11.8.
        e.FontName("Courier New");
        e.FontSize(size);
        e.FontSetting67(7);
        e.FontSetting68(false);
        e.FontSetting69(false);
        e.FontSetting70(0);
        e.FontSetting76(true);
    }
    static void item(DMWin& e, double left, double top, const Value& text) {
        // Sets neither width nor alignment, so those of the last ItemWidth() and ItemAlignment()
        // apply. AddItem(true) takes a snapshot of the current settings; later changes do not
        // reach an item already added.
        e.ItemLeft(left);
        e.ItemTop(top);
        e.ItemText(text);
        e.AddItem(true);
    }
    // A job of `pages` pages of a few lines each, every line its own text,
    // over the form picture, without its job end.
    static void longJob(DMWin& e, const QString& title, int pages, const std::function<void(int)>& afterPage = {}) {
        // The job stays open on return, with its last page unfinished, so a test can look at what
        // has been written and then call jobEnd() itself.
        jobSetup(e, title);
        for (int p = 1; p <= pages; ++p) {
            pageStart(e, p, "W2_2UP98.TFL", "frmW2D22.wmf");
            fontGroup(e, 10);
            for (int line = 0; line < 12; ++line)
                item(e, 0.5, 0.5 + 0.25 * line, QStringLiteral("Page %1 line %2: %3").arg(p).arg(line).arg(p * 7919 + line * 104729));
            // Called after the page's items but before the next NewPage(), so the page just
            // described is still open at that moment.
            if (afterPage) afterPage(p);
        }
    }
    static void jobEnd(DMWin& e) {
        // The closing settings come first and PrintDocument(true) last, since that call hands the
        // job to the output. Errors about missing files and refused jobs are therefore expected
        // from jobEnd().
        e.FinishSetting97(33);
        e.FinishSetting62(true);
        e.FinishSetting20(95);
        e.PrintDocument(true);
    }

    // Removed with its content when the fixture is destroyed. It is a new folder for each test, so
    // files written by one are not found by another.
    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/tw-print-test-XXXXXX")};
    QString oldFolder_;
    PrintOutput::CaptureSink oldSink_;
    PrintOutput::SaveAsPrompt oldPrompt_;
    QString oldSelection_;
    // One entry for each job that reached the sink, in the order they were finished. A job that
    // was abandoned or failed leaves none.
    std::vector<PrintJob> jobs_;
};

// ---------------------------------------------------------------------------
// Recording

TEST_F(PrintTest, RecordsTheJobAsTheRoutineDescribesIt) {
    DMWin e(nullptr, QStringLiteral("DMWin3"), QStringLiteral("Copy &D"));
    jobSetup(e, QStringLiteral("Print Employer's Copy D of Form W-2 - 2 Up format"));
    pageStart(e, 1, QStringLiteral("W2_2UP98.TFL"), QStringLiteral("frmW2D22.wmf"));
    fontGroup(e, 11.8);
    e.ItemWidth(4.5);
    e.ItemAlignment(0);
    item(e, 0.4, 0.6, QStringLiteral("123-45-6789"));
    e.ItemWidth(1.2);
    e.ItemAlignment(2);
    // A currency amount is recorded without its trailing zero: 52000.50 becomes "52000.5".
    item(e, 4.3, 0.9, Currency::parse("52000.50"));
    e.FontName("Courier New");  // the short group of a size change
    e.FontSize(8.5);
    e.FontSetting67(7);
    e.FontSetting70(0);
    // This group changes the size alone. Width 1.2 and alignment 2 were set for the amount above
    // and still apply to the next two items.
    e.FontSetting76(true);
    item(e, 6.5, 1.2, 7);                       // a whole number, a box 12 code beyond the sheet's edge
    item(e, 9.0, 12.5, QDate(2022, 12, 31));    // far outside the sheet: kept
    pageStart(e, 2, QStringLiteral("w2_2up98.tfl"), QString());
    fontGroup(e, 12);
    // Only the alignment returns to 0; the width of 1.2 carries over from the first page, which
    // the expected item of page 2 shows.
    e.ItemAlignment(0);
    item(e, 1.0, 2.0, 2.25);
    jobEnd(e);

    ASSERT_EQ(jobs_.size(), 1u);
    const PrintJob& job = jobs_[0];
    EXPECT_EQ(job.title, QStringLiteral("Print Employer's Copy D of Form W-2 - 2 Up format"));
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].name, QStringLiteral("Page 1"));
    EXPECT_EQ(job.pages[0].templateFile, QStringLiteral("W2_2UP98.TFL"));
    EXPECT_EQ(job.pages[0].picture, QStringLiteral("frmW2D22.wmf"));
    EXPECT_EQ(job.pages[1].name, QStringLiteral("Page 2"));
    EXPECT_EQ(job.pages[1].templateFile, QStringLiteral("w2_2up98.tfl"));
    EXPECT_EQ(job.pages[1].picture, QString());

    const QString cn = QStringLiteral("Courier New");
    // Fields in order: left, top, width, alignment, font, size, bold, text. The third and fourth
    // items have width and alignment from the second, and the date is recorded as month/day/year.
    const std::vector<PrintItem> page1{
        {0.4, 0.6, 4.5, 0, cn, 11.8, false, QStringLiteral("123-45-6789")},
        {4.3, 0.9, 1.2, 2, cn, 11.8, false, QStringLiteral("52000.5")},
        {6.5, 1.2, 1.2, 2, cn, 8.5, false, QStringLiteral("7")},
        {9.0, 12.5, 1.2, 2, cn, 8.5, false, QStringLiteral("12/31/2022")},
    };
    const std::vector<PrintItem> page2{{1.0, 2.0, 1.2, 0, cn, 12, false, QStringLiteral("2.25")}};
    EXPECT_EQ(show(job.pages[0].items), show(page1));
    EXPECT_EQ(show(job.pages[1].items), show(page2));
    EXPECT_FALSE(e.hasOpenJob());
}

TEST_F(PrintTest, AddItemAgainDrawsTheSameTextAgainAndItemTextReadsBack) {
    DMWin e;
    jobSetup(e, QStringLiteral("Form 1099-NEC Copy B and Copy 2"));
    pageStart(e, 1, QString(), QString());
    fontGroup(e, 10);
    e.ItemWidth(4.5);
    e.ItemText("TOLEDO");
    e.ItemText(e.ItemText() + ", OH 43604");    // read back and appended
    e.ItemLeft(0.5);
    e.ItemLeft(0.6);                            // set twice: the last holds
    e.ItemTop(2.0);
    e.AddItem(true);
    e.ItemTop(7.5);                             // second copy lower on the sheet
    e.AddItem(true);
    e.AddItem(false);                           // False adds nothing
    e.ItemLeft(1.0);
    e.AddItem(true);                            // no new ItemText: the previous text again
    jobEnd(e);

    ASSERT_EQ(jobs_.size(), 1u);
    const auto& items = jobs_[0].pages.at(0).items;
    // Four AddItem() calls, one of them with False, leave three items: at 0.6 across and 2.0 down,
    // at 0.6 and 7.5, and at 1.0 and 7.5. Each call keeps whatever was not set anew.
    ASSERT_EQ(items.size(), 3u);
    for (const PrintItem& i : items) EXPECT_EQ(i.text, QStringLiteral("TOLEDO, OH 43604"));
    EXPECT_EQ(items[0].left, 0.6);
    EXPECT_EQ(items[1].top, 7.5);
    EXPECT_EQ(items[2].left, 1.0);
    EXPECT_EQ(e.get(setting::ItemText), Value(QStringLiteral("TOLEDO, OH 43604")));
}

TEST_F(PrintTest, SettingsBeforeThePageAndBeforeItsFirstItemApplyToThatPage) {
    DMWin e;
    jobSetup(e, QStringLiteral("Form W-3"));
    // Font group, item layout, picture and even an AddItem before any page.
    e.BackgroundPicture("");
    // The settings made here are kept although no page is open; the first item of the page below
    // shows size 12, width 3.5 and alignment 2.
    fontGroup(e, 12);
    e.ItemWidth(3.5);
    e.ItemAlignment(2);
    item(e, 1.0, 1.0, "before any page");       // no page: harmless, not recorded
    e.NewPage(true);
    e.BackgroundPicture("");
    e.BackgroundPicture("frmW2D22.wmf");        // twice: the last value holds
    e.TemplateFile("OTHER.TFL");
    e.TemplateFile(Paths::programFolder() + "\\W2_2UP98.TFL");
    item(e, 2.0, 3.0, "first");
    e.BackgroundPicture("");                    // after the first item: for the next page
    e.TemplateFile("W2_2UP98.TFL");
    item(e, 2.0, 4.0, "second");
    e.NewPage(true);
    item(e, 2.0, 5.0, "next page");
    jobEnd(e);

    ASSERT_EQ(jobs_.size(), 1u);
    const PrintJob& job = jobs_[0];
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].name, QStringLiteral("Page 0"));  // the name from the job setup
    EXPECT_EQ(job.pages[0].picture, QStringLiteral("frmW2D22.wmf"));
    EXPECT_EQ(job.pages[0].templateFile, Paths::programFolder() + "\\W2_2UP98.TFL");
    // "second" still belongs to this page, though picture and template were changed before it.
    // Such a change after the first item waits for the next NewPage(), so this page keeps
    // frmW2D22.wmf and the full template path.
    ASSERT_EQ(job.pages[0].items.size(), 2u);
    EXPECT_EQ(show(job.pages[0].items[0]),
              show(PrintItem{2.0, 3.0, 3.5, 2, QStringLiteral("Courier New"), 12, false, QStringLiteral("first")}));
    EXPECT_EQ(job.pages[1].picture, QString());
    EXPECT_EQ(job.pages[1].templateFile, QStringLiteral("W2_2UP98.TFL"));
    EXPECT_EQ(job.pages[1].items.size(), 1u);
}

TEST_F(PrintTest, AnAbandonedJobIsDiscardedAndSettingsCarryOverToTheNextJob) {
    DMWin e;
    jobSetup(e, QStringLiteral("Copy 1"));
    pageStart(e, 1, QString(), QStringLiteral("frmW2D22.wmf"));
    fontGroup(e, 8.5);
    e.ItemWidth(2.0);
    item(e, 1.0, 1.0, "abandoned");             // the state prompt was cancelled: no PrintDocument
    EXPECT_TRUE(e.hasOpenJob());

    // Starting a new document is all it takes to drop the open one: the item "abandoned" appears
    // in no job.
    e.JobTitle("Copy D");
    e.StartDocument(true);
    e.NewPage(true);
    item(e, 1.5, 1.5, "kept");
    jobEnd(e);
    jobEnd(e);                                  // a second job end never prints the job again

    ASSERT_EQ(jobs_.size(), 1u);
    const PrintJob& job = jobs_[0];
    EXPECT_EQ(job.title, QStringLiteral("Copy D"));
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(job.pages[0].picture, QStringLiteral("frmW2D22.wmf"));  // held from the first job
    // Only place and text were set for this job. Width 2.0 and the font of 8.5 points come from
    // the job that was dropped.
    EXPECT_EQ(show(job.pages[0].items),
              show(std::vector<PrintItem>{
                  {1.5, 1.5, 2.0, 0, QStringLiteral("Courier New"), 8.5, false, QStringLiteral("kept")}}));
    EXPECT_EQ(e.get(setting::FontSize), Value(8.5));
}

TEST_F(PrintTest, JobEndWithoutJobOrPagePrintsNothingAndDoesNotFail) {
    struct Case {
        const char* what;
        // How many jobs the sink must have received after the steps, counted from an empty list.
        size_t printed;
        std::function<void(DMWin&)> run;
    };
    const Case cases[] = {
        {"never started", 0, [](DMWin& e) { jobEnd(e); }},
        {"font group and items only", 0,
         [](DMWin& e) {
             fontGroup(e, 10);
             e.NewPage(true);  // no job: no page either
             item(e, 1, 1, "x");
             jobEnd(e);
         }},
        {"set up but no page", 0,
         [](DMWin& e) {
             jobSetup(e, "1096");
             fontGroup(e, 10);
             item(e, 1, 1, "x");
             jobEnd(e);
         }},
        {"printed job, then a job end alone", 1,
         [](DMWin& e) {
             jobSetup(e, "first");
             e.NewPage(true);
             item(e, 1, 1, "x");
             jobEnd(e);
             e.PrintDocument(true);
         }},
    };
    for (const Case& c : cases) {
        jobs_.clear();
        // A new button for each case, since a setting or an open job left by one case would change
        // the next.
        DMWin e;
        EXPECT_NO_THROW(c.run(e)) << c.what;
        EXPECT_EQ(jobs_.size(), c.printed) << c.what;
        EXPECT_FALSE(e.hasOpenJob()) << c.what;
    }
}

TEST_F(PrintTest, UnknownSettingAndWrongValueKindRaiseAndKeepTheSetting) {
    DMWin e;
    e.setObjectName(QStringLiteral("DMWin3"));
    e.ItemLeft(1.25);
    try {
        // The text cannot become a number, so the call raises an error and leaves the 1.25 set
        // before in place.
        e.ItemLeft("left");
        FAIL() << "no error";
    } catch (const VbError& err) {
        EXPECT_EQ(err.number(), tw::err::TypeMismatch);
    }
    EXPECT_EQ(e.get(setting::ItemLeft), Value(1.25));
    try {
        // A number that stands for no setting raises 438. The error's source is the object name
        // given above; a button without one reports "DMWin", as other tests here expect.
        e.set(50, true);
        FAIL() << "no error";
    } catch (const VbError& err) {
        EXPECT_EQ(err.number(), 438);
        EXPECT_EQ(err.source(), QStringLiteral("DMWin3"));
    }
    // Settings by number are the named settings.
    e.set(setting::FontSize, 7.1);
    e.set(setting::ItemText, 42);
    // 65 is the number behind setting::FontSize, so reading by number returns what was set by
    // name. The whole number 42 below reads back as text.
    EXPECT_EQ(e.get(65), Value(7.1));
    EXPECT_EQ(e.ItemText(), QStringLiteral("42"));
}

TEST_F(PrintTest, IsAPushButton) {
    // The label goes through unchanged, ampersand included. click() emits its signal before it
    // returns, so the count can be checked at once without an event loop.
    DMWin b(nullptr, QStringLiteral("DMWin1"), QStringLiteral("Print Copy &A"));
    b.setToolTip(QStringLiteral("Red form"));
    int clicks = 0;
    QObject::connect(&b, &QPushButton::clicked, [&] { ++clicks; });
    b.click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b.text(), QStringLiteral("Print Copy &A"));
}

// ---------------------------------------------------------------------------
// Files

TEST_F(PrintTest, MissingPictureOrTemplateIsError53AndPrintsNothing) {
    struct Case {
        QString templ, picture, missing;
    };
    const Case cases[] = {
        {"W2_2UP98.TFL", "frmW2x22.wmf", "frmW2x22.wmf"},
        {"NOSUCH.TFL", "frmW2D22.wmf", "NOSUCH.TFL"},
        {"W2_2UP98.TXT", "", "W2_2UP98.TXT"},  // a template is found by its whole name
    };
    for (const Case& c : cases) {
        jobs_.clear();
        DMWin e;
        jobSetup(e, "Copy D");
        pageStart(e, 1, "W2_2UP98.TFL", "frmW2D22.wmf");
        item(e, 1, 1, "page one is fine");
        // The first page is in order and the second is not. Nothing may be printed then, not even
        // the sound page. This call stands outside the try block, so a missing file must not raise
        // its error before the job end.
        pageStart(e, 2, c.templ, c.picture);
        item(e, 1, 1, "x");
        try {
            jobEnd(e);
            ADD_FAILURE() << "no error for " << c.missing.toStdString();
        } catch (const VbError& err) {
            EXPECT_EQ(err.number(), 53);
            EXPECT_TRUE(err.description().contains(c.missing)) << err.description().toStdString();
            EXPECT_EQ(err.source(), QStringLiteral("DMWin"));
        }
        EXPECT_TRUE(jobs_.empty());
        EXPECT_NO_THROW(e.PrintDocument(true));  // the failed job is gone
        EXPECT_TRUE(jobs_.empty());
    }
}

TEST_F(PrintTest, FilesAreFoundWhateverTheLetterCaseAndFolderInFront) {
    // An empty expected path means not found. Pictures and templates differ in one point: a
    // picture asked for as .wmf is found as .svg, while a template needs its own full name, so
    // "W2_2UP98" without its ending finds nothing.
    const QString folder = Paths::programFolder();
    const QString svg = QDir(folder).filePath("frmw2d22.svg");
    const QString tfl = QDir(folder).filePath("W2_2UP98.TFL");
    struct Case {
        QString name, expected;
    };
    const Case pictures[] = {
        {"frmW2D22.wmf", svg},
        {"FRMW2D22.WMF", svg},
        {"frmw2d22.svg", svg},
        {folder + "\\frmW2D22.wmf", svg},
        {"C:\\Program Files\\Old\\frmW2D22.wmf", svg},  // a folder that does not exist here
        {"frmW2D21.wmf", ""},
        {"", ""},
    };
    for (const Case& c : pictures) EXPECT_EQ(findPictureFile(c.name), c.expected) << c.name.toStdString();
    const Case templates[] = {
        {"W2_2UP98.TFL", tfl},
        {"w2_2Up98.tfl", tfl},
        {folder + "\\w2_2up98.TFL", tfl},
        {folder + "/W2_2UP98.TFL", tfl},
        {"W2_2UP98", ""},
    };
    for (const Case& c : templates) EXPECT_EQ(findTemplateFile(c.name), c.expected) << c.name.toStdString();
}

// A page template is a few lines; a file far longer than one can be (a
// document saved under the template's name) is refused by its size, naming it
// by its path, before anything of it is read.
TEST_F(PrintTest, ATemplateLongerThanOneCanBeIsRefusedUnreadNamingItsPath) {
    constexpr qint64 Limit = 512 * 1024;
    // Sparse: the size without the bytes on the disk.
    const QString huge = QDir(dir_.path()).filePath("HUGE.TFL");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(200LL * 1024 * 1024));
    }
    DMWin e;
    jobSetup(e, "Copy D");
    pageStart(e, 1, "HUGE.TFL", "frmW2D22.wmf");
    item(e, 1, 1, "x");
    try {
        jobEnd(e);
        ADD_FAILURE() << "no error for a template of 200 MB";
    } catch (const VbError& err) {
        EXPECT_EQ(err.number(), tw::err::InvalidArgument);
        EXPECT_TRUE(err.description().startsWith("Page template " + QDir::toNativeSeparators(huge) + ": "))
            << err.description().toStdString();
        EXPECT_EQ(err.source(), QStringLiteral("DMWin"));
    }
    EXPECT_TRUE(jobs_.empty());

    // A sound template as long as one may be loads; a byte more is refused.
    const QByteArray calibration = "OffsetX=0.5\n";
    const QByteArray comment = "# " + QByteArray(60, '-') + "\n";
    // Fills up with comment lines of 63 bytes. After the 12 bytes of the calibration 8321 of them
    // fit, which makes 524235 bytes; the next statement adds the last 53, as 52 '#' signs and a
    // line end, to reach 524288 exactly.
    QByteArray longest = calibration;
    while (longest.size() + comment.size() <= Limit) longest += comment;
    longest += QByteArray(Limit - longest.size() - 1, '#') + "\n";
    ASSERT_EQ(longest.size(), Limit);
    write("LONGEST.TFL", longest);
    EXPECT_DOUBLE_EQ(PageTemplate::load(QDir(dir_.path()).filePath("LONGEST.TFL")).offsetX, 0.5);
    // The added byte is only an empty line, which a template may contain, so the size is the one
    // thing that can cause the refusal.
    write("LONGER.TFL", longest + "\n");
    const QString longer = QDir(dir_.path()).filePath("LONGER.TFL");
    try {
        PageTemplate::load(longer);
        ADD_FAILURE() << "a template of one byte more than the limit was read";
    } catch (const VbError& err) {
        EXPECT_EQ(err.number(), tw::err::InvalidArgument);
        EXPECT_TRUE(err.description().startsWith("Page template " + QDir::toNativeSeparators(longer) + ": "))
            << err.description().toStdString();
    }
}

TEST(PrintTemplate, ParsesOffsetsAndRejectsMistakes) {
    struct Good {
        const char* text;
        double x, y;
    };
    // Lines starting with '#' or ';' are comments, keys match in any letter case, blanks around
    // key and value are dropped, and both line endings are accepted. An offset that is not given
    // stays 0.
    const Good good[] = {
        {"", 0, 0},
        {"# two up\r\nOffsetX=0.25\r\n  offsety = -0.1 \r\n; end\r\n", 0.25, -0.1},
        {"OFFSETY=.05", 0, 0.05},
    };
    for (const Good& g : good) {
        const PageTemplate t = PageTemplate::parse(QString::fromLatin1(g.text), "T.TFL");
        EXPECT_DOUBLE_EQ(t.offsetX, g.x) << g.text;
        EXPECT_DOUBLE_EQ(t.offsetY, g.y) << g.text;
    }
    // Each names the file and the line; a value that is no finite number,
    // or would move the page off the paper, is no calibration.
    const struct {
        const char* text;
        int line;
    } bad[] = {
        {"OffsetX=abc", 1}, {"OffsetX=0,05", 1}, {"Offset=1", 1},       {"OffsetX", 1},
        {"OffsetX=", 1},    {"# shift\nOffsetX=inf", 2}, {"OffsetY=nan", 1}, {"OffsetX=1e300", 1},
        {"OffsetY=0\n\nOffsetY=-1e9", 3}, {"OffsetX=8.5", 1}, {"OffsetY=-11", 1},
    };
    for (const auto& b : bad) {
        try {
            PageTemplate::parse(QString::fromLatin1(b.text), "T.TFL");
            ADD_FAILURE() << "accepted " << b.text;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), tw::err::InvalidArgument) << b.text;
            EXPECT_TRUE(e.description().startsWith(QString("Page template T.TFL, line %1: ").arg(b.line)))
                << b.text << ": " << e.description().toStdString();
        }
    }
    // The page may move by less than the paper's size.
    EXPECT_DOUBLE_EQ(PageTemplate::parse("OffsetX=-8.4\nOffsetY=10.9", "T.TFL").offsetY, 10.9);
}

// ---------------------------------------------------------------------------
// Rendering

TEST_F(PrintTest, ItemsAreAlignedWithinTheirWidthAndNeverCut) {
    constexpr int dpi = 150;
    const QString cn = QStringLiteral("Courier New");
    PrintJob job;
    // Alignment 0, 1 and 2 is left, centre and right. The items lie an inch apart so that each
    // falls in a band of rows of its own.
    job.pages.push_back({"Page 1", "", "", {
        {1.0, 1.0, 2.0, 0, cn, 12, false, "8888.88"},
        {1.0, 2.0, 2.0, 1, cn, 12, false, "8888.88"},
        {1.0, 3.0, 2.0, 2, cn, 12, false, "8888.88"},
        {1.0, 4.0, 0.5, 0, cn, 12, false, "HHHHHHHHHH"},  // wider than its box
        {3.0, 5.0, 0.5, 2, cn, 12, false, "HHHHHHHHHH"},
    }});
    const QImage img = renderPageToImage(job, 0, dpi);
    // 0.04 inch, which is 6 pixels at 150 dpi: a glyph's ink starts a little inside the space the
    // glyph takes.
    const double tol = 0.04 * dpi;  // glyph side bearings
    auto band = [&](double top) { return inkIn(img, int(top * dpi), int((top + 0.3) * dpi)); };

    const Ink left = band(1.0), centre = band(2.0), right = band(3.0), wide = band(4.0), wideRight = band(5.0);
    EXPECT_GE(left.left, 1.0 * dpi);
    EXPECT_LE(left.left, 1.0 * dpi + tol);
    // The box runs from 1.0 to 3.0 inches, so the middle of the ink belongs at 2.0 inches, or
    // pixel 300.
    EXPECT_NEAR((centre.left + centre.right) / 2.0, 2.0 * dpi, tol);
    EXPECT_LE(right.right, 3.0 * dpi);
    EXPECT_GE(right.right, 3.0 * dpi - tol);
    EXPECT_NEAR(right.right - right.left, left.right - left.left, 1);  // same text, same size
    // The top of the text box is the item's top.
    EXPECT_GE(left.top, 1.0 * dpi);
    EXPECT_LE(left.top, 1.0 * dpi + 0.1 * dpi);
    // Ten 12-point Courier characters are 1 inch wide: drawn whole past the box.
    EXPECT_NEAR(wide.right - wide.left, 1.0 * dpi, 2 * tol);
    // The box ends at 3.0 + 0.5 = 3.5 inches, pixel 525. Right-aligned text keeps that edge and
    // spills over to the left: one inch of characters starts at 2.5 inches, pixel 375.
    EXPECT_NEAR(wideRight.right, 3.5 * dpi, tol);
    EXPECT_NEAR(wideRight.left, 2.5 * dpi, tol);
}

TEST_F(PrintTest, PictureFillsTheSheetAndTheTemplateShiftsThePage) {
    constexpr int dpi = 100;
    write("SHIFT.TFL", "OffsetX=0.5\nOffsetY=0.25\n");
    PrintJob job;
    const PrintItem text{1.0, 1.0, 2.0, 0, "Courier New", 12, false, "X"};
    job.pages.push_back({"Page 1", "W2_2UP98.TFL", "FRMW2D22.WMF", {text}});
    job.pages.push_back({"Page 2", "shift.tfl", "frmW2D22.wmf", {text}});

    const QImage plain = renderPageToImage(job, 0, dpi);
    const QImage shifted = renderPageToImage(job, 1, dpi);
    // Paged output draws the picture once into an image: it must land alike.
    QImage raster(plain.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels; without the white ground they could count as ink.
    raster.fill(Qt::white);
    {
        JobRenderer renderer(job, JobRenderer::Pictures::Raster);
        // Page index 1 is the second page, the one with the shifting template, so this image has
        // to match `shifted` and not `plain`.
        QPainter painter(&raster);
        renderer.drawPage(painter, 1, dpi, dpi);
    }
    // The drawing's block covers 4.25-5.25 in across and 5.5-6 in down.
    const Ink block = inkIn(plain, int(5.4 * dpi), int(6.2 * dpi));
    EXPECT_NEAR(block.left, 4.25 * dpi, 1);
    EXPECT_NEAR(block.right, 5.25 * dpi, 1);
    EXPECT_NEAR(block.top, 5.5 * dpi, 1);
    for (const QImage* img : {&shifted, static_cast<const QImage*>(&raster)}) {
        // The offsets of 0.5 and 0.25 inch move the block from 425-525 to 475-575 pixels across
        // and its top from 550 to 575. It now ends at 625, so the band reaches down to 650 where
        // 620 was enough before.
        const Ink movedBlock = inkIn(*img, int(5.4 * dpi), int(6.5 * dpi));
        EXPECT_NEAR(movedBlock.left, 4.75 * dpi, 1);
        EXPECT_NEAR(movedBlock.right, 5.75 * dpi, 1);
        EXPECT_NEAR(movedBlock.top, 5.75 * dpi, 1);
    }
    // The letter's own band, rows 100 to 150, lies well above the block. The band for the shifted
    // page is moved down by the same quarter inch, so both measure the letter alone.
    const Ink x = inkIn(plain, dpi, int(1.5 * dpi));
    const Ink movedX = inkIn(shifted, int(1.25 * dpi), int(1.75 * dpi));
    EXPECT_NEAR(movedX.left - x.left, 0.5 * dpi, 1);
    EXPECT_NEAR(movedX.top - x.top, 0.25 * dpi, 1);
}

TEST_F(PrintTest, RendersAValidPdfWithOnePagePerRecordedPage) {
    PrintJob job{"Listing", {}};
    // The pages differ on purpose: the form picture is on the second only, and bold type on the
    // third only.
    for (int p = 1; p <= 3; ++p)
        job.pages.push_back({QStringLiteral("Page %1").arg(p), "W2_2UP98.TFL", p == 2 ? "frmW2D22.wmf" : "",
                             {{1, 1, 7.5, 0, "Times New Roman", 12, p == 3, QStringLiteral("Line %1").arg(p)}}});
    const QString path = QDir(dir_.path()).filePath("out.pdf");
    renderToPdf(job, path);
    const QByteArray pdf = readAll(path);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(pdfPageCount(pdf), 3);

    job.pages[1].picture = "nosuch.wmf";
    const QString failed = QDir(dir_.path()).filePath("failed.pdf");
    try {
        renderToPdf(job, failed);
        ADD_FAILURE() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 53);
    }
    // The first page had nothing wrong with it, yet the name must not exist: an error on any page
    // leaves no partial PDF behind.
    EXPECT_FALSE(QFileInfo::exists(failed));

    // A template whose offset is no calibration writes no PDF at all.
    job.pages[1].picture = "";
    for (const char* offset : {"OffsetX=inf", "OffsetX=1e300", "OffsetY=-1e9"}) {
        write("BAD.TFL", QByteArray("# calibration\n") + offset + "\n");
        job.pages[2].templateFile = "BAD.TFL";
        try {
            renderToPdf(job, failed);
            ADD_FAILURE() << "no error for " << offset;
        } catch (const VbError& e) {
            EXPECT_TRUE(e.description().startsWith("Page template BAD.TFL, line 2: ")) << e.description().toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(failed)) << offset;
    }
    job.pages[2].templateFile = "W2_2UP98.TFL";

    // The PDF is written beside its name and takes it only when complete:
    // where no file can be made beside it, an earlier file stays as it was.
    job.pages[1].picture = "";
    const QString sub = QDir(dir_.path()).filePath("kept");
    QDir().mkpath(sub);
    const QString earlier = QDir(sub).filePath("out.pdf");
    renderToPdf(job, earlier);
    const QByteArray before = readAll(earlier);
    // With one page fewer the next PDF differs from the earlier one, so a replaced file would
    // show: three pages before, two after.
    job.pages.pop_back();
    {
        // The lock lasts to the end of this block; the render after it is expected to succeed
        // again. The checks run only where active() reports that the lock took effect.
        tw::test::UnwritableFolder locked(sub);
        if (locked.active()) {
            try {
                renderToPdf(job, earlier);
                ADD_FAILURE() << "no error";
            } catch (const VbError& e) {
                EXPECT_EQ(e.number(), 75);
            }
            EXPECT_EQ(readAll(earlier), before);
        }
    }
    renderToPdf(job, earlier);
    EXPECT_EQ(pdfPageCount(readAll(earlier)), 2);
    EXPECT_EQ(QDir(sub).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"}) << "no temporary file stays";

    // A name as long as the system takes for one: the file written beside it
    // first has a short name of its own.
    const QString longest = QString(251, 'N') + ".pdf";
    // 251 letters and ".pdf" make 255 bytes, the usual longest file name on Linux. A temporary
    // name built by adding to it would be too long to create.
    renderToPdf(job, QDir(sub).filePath(longest));
    EXPECT_EQ(pdfPageCount(readAll(QDir(sub).filePath(longest))), 2);
    EXPECT_EQ(QDir(sub).entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{longest, "out.pdf"}));
}

TEST(PrintFonts, ClassicFacesResolveToMetricCompatibleFaces) {
    struct Case {
        const char* name;
        const char* face;
    };
    for (const Case& c : {Case{"Courier New", "Liberation Mono"}, Case{"Times New Roman", "Liberation Serif"},
                          Case{"MS Sans Serif", "Liberation Sans"}}) {
        // Skipping ends the whole test, so on a machine without one of these faces the size and
        // bold checks below do not run either.
        if (!QFontDatabase::hasFamily(c.face)) GTEST_SKIP() << c.face << " is not installed";
        // QFontInfo tells which face the system really uses, where the QFont itself would only
        // repeat the family asked for.
        EXPECT_EQ(QFontInfo(resolveFont(c.name, 10, false)).family(), QString::fromLatin1(c.face)) << c.name;
    }
    EXPECT_EQ(resolveFont("Courier New", 11.8, true).pointSizeF(), 11.8);
    EXPECT_TRUE(resolveFont("Courier New", 12, true).bold());
}

// ---------------------------------------------------------------------------
// Output

TEST_F(PrintTest, PdfFileOutputAsksWhereToSaveWithANameFromTheTitle) {
    // The sink has to go first: while one is set, jobs end in it and do not reach the output
    // selected below.
    PrintOutput::setCaptureSink({});
    PrintOutput::select(PrintOutput::pdfFileChoice());
    EXPECT_EQ(PrintOutput::current(), PrintOutput::pdfFileChoice());
    QStringList suggested;
    QString answer = QDir(dir_.path()).filePath("w2.pdf");
    // The prompt refers to `answer` and does not copy it, so changing that variable later changes
    // what the next run is told. An empty answer stands for a cancelled question.
    PrintOutput::setSaveAsPrompt([&](const QString& name) {
        suggested << name;
        return answer;
    });

    DMWin e;
    auto run = [&] {
        jobSetup(e, "Print W-2/W-3: Copy A");
        pageStart(e, 1, "W2_2UP98.TFL", "frmW2D22.wmf");
        fontGroup(e, 11.8);
        item(e, 1, 1, "x");
        pageStart(e, 2, "W2_2UP98.TFL", "");
        item(e, 1, 1, "y");
        jobEnd(e);
    };
    {
        tw::test::ScriptedDialogs dlg;  // the file written is named with its full path
        dlg.message(QDir::toNativeSeparators(answer), tw::ui::mb::OK, "Printed to a PDF File");
        run();
    }
    // The slash and the colon, which do not suit a file name, each become an underscore; the blank
    // after the colon stays.
    EXPECT_EQ(suggested, QStringList{"Print W-2_W-3_ Copy A.pdf"});
    EXPECT_EQ(pdfPageCount(readAll(answer)), 2);

    answer.clear();  // the user cancels: nothing, and no error
    EXPECT_NO_THROW(run());
    EXPECT_EQ(suggested.size(), 2);
}

TEST_F(PrintTest, ChoicesAreEveryPrinterAndThePdfFile) {
    const QStringList choices = PrintOutput::availableChoices();
    ASSERT_FALSE(choices.isEmpty());
    EXPECT_EQ(choices.last(), PrintOutput::pdfFileChoice());
    for (const QString& p : QPrinterInfo::availablePrinterNames()) EXPECT_TRUE(choices.contains(p));
    const QString def = QPrinterInfo::defaultPrinterName();
    // Without a default printer the PDF file is the current output. This holds as long as nothing
    // was selected, which is why TearDown() puts the selection back after each test.
    EXPECT_EQ(PrintOutput::current(), def.isEmpty() ? PrintOutput::pdfFileChoice() : def);
    EXPECT_THROW(PrintOutput::select("No Such Printer 9"), VbError);
    // A title of blanks alone gives no usable name, so a fixed one is offered.
    EXPECT_EQ(PrintOutput::suggestedFileName("  "), QStringLiteral("Document.pdf"));
}

// ---------------------------------------------------------------------------
// Printer drawing interface

TEST_F(PrintTest, PrinterPlacesTextInTwipsAndSendsOneDocumentPerEndDoc) {
    Printer p;
    p.setDocumentTitle("EFW2 summary");
    p.FontName("Courier New");
    p.FontSize(12);
    p.FontBold(true);
    const int offset = p.GetDeviceCaps(caps::PHYSICALOFFSETY);
    EXPECT_EQ(offset, 0);
    // Positions are in twips, 1440 to the inch: 2160 twips are 1.5 inches, the left of the first
    // expected item.
    p.CurrentX(1440 * 1.5);
    p.CurrentY((0 - 1) * 240 - offset);  // row 0: above the sheet, tolerated
    p.Print("hidden");
    EXPECT_EQ(p.CurrentX(), 0);
    // Print() returns to the left edge and moves down one line, here 288 twips for 12-point type,
    // from -240 to 48. The next text is printed there, at 48 / 1440 inch.
    EXPECT_EQ(p.CurrentY(), -240 + 288);
    p.Print(Value(qint64(1234)));
    p.NewPage();
    p.CurrentX(144 * 10);
    p.CurrentY(2880);
    p.Print("page two");
    p.EndDoc();
    p.EndDoc();  // nothing printed since: nothing sent

    ASSERT_EQ(jobs_.size(), 1u);
    const PrintJob& job = jobs_[0];
    EXPECT_EQ(job.title, QStringLiteral("EFW2 summary"));
    ASSERT_EQ(job.pages.size(), 2u);
    const QString cn = QStringLiteral("Courier New");
    EXPECT_EQ(show(job.pages[0].items), show(std::vector<PrintItem>{
                                            {1.5, -240 / 1440.0, 0, 0, cn, 12, true, "hidden"},
                                            {0, 48 / 1440.0, 0, 0, cn, 12, true, "1234"},
                                        }));
    EXPECT_EQ(show(job.pages[1].items), show(std::vector<PrintItem>{{1.0, 2.0, 0, 0, cn, 12, true, "page two"}}));

    // EndDoc() closed the first document, so this text opens a new one with a single page and is
    // not added to the old.
    p.Print("second document");
    p.EndDoc();
    ASSERT_EQ(jobs_.size(), 2u);
    EXPECT_EQ(jobs_[1].pages.size(), 1u);
}

TEST_F(PrintTest, PrinterDeviceCapsOfThePdfFileAndCapture) {
    struct Case {
        int index, value;
    };
    // At 300 dots per inch a Letter sheet is 8.5 * 300 = 2550 by 11 * 300 = 3300 dots. An index of
    // no known capability answers 0.
    const Case cases[] = {
        {caps::LOGPIXELSX, 300},      {caps::LOGPIXELSY, 300},    {caps::PHYSICALWIDTH, 2550},
        {caps::PHYSICALHEIGHT, 3300}, {caps::PHYSICALOFFSETX, 0}, {caps::PHYSICALOFFSETY, 0},
        {8, 0},
    };
    Printer p;
    // The same Printer is asked in both rounds, so its answers have to follow the output in force
    // at the time of the call.
    for (bool capture : {true, false}) {
        if (!capture) {
            PrintOutput::setCaptureSink({});
            PrintOutput::select(PrintOutput::pdfFileChoice());
        }
        for (const Case& c : cases) EXPECT_EQ(p.GetDeviceCaps(c.index), c.value) << c.index << " " << capture;
    }
}

// ---------------------------------------------------------------------------
// Pages on their way

TEST_F(PrintTest, EachPageReachesTheFileWhenItIsFinishedAndTheFileTakesItsNameAtTheEnd) {
    PrintOutput::setCaptureSink({});
    PrintOutput::select(PrintOutput::pdfFileChoice());
    const QString folder = QDir(dir_.path()).filePath("out");
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath("long.pdf");
    // Stays -1 if the question never comes. `finished` is raised while its page is still open, so
    // 1 means that the question came as the second page began.
    int askedAfterPage = -1;
    int finished = 0;
    PrintOutput::setSaveAsPrompt([&](const QString&) {
        askedAfterPage = finished;
        return path;
    });
    auto written = [&] { return bytesOpenIn(folder); };
    qint64 atPage100 = 0;
    DMWin e;
    longJob(e, "Long run", 400, [&](int p) {
        finished = p;
        if (p == 100) atPage100 = written();
    });
    // Written as the pages came, under another name.
    EXPECT_EQ(askedAfterPage, 1) << "the question comes when the first page is finished";
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_GT(atPage100, 0);
    EXPECT_GT(written(), atPage100);
    // Installed only now because the message about the finished file belongs to the job end.
    tw::test::ScriptedDialogs dlg;
    dlg.message(QDir::toNativeSeparators(path), tw::ui::mb::OK, "Printed to a PDF File");
    jobEnd(e);
    EXPECT_EQ(completePdfPages(readAll(path)), 400);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"long.pdf"});
}

TEST_F(PrintTest, ItemsThatDrawNothingAreNotKeptButTheCaptureSinkSeesEveryItem) {
    // The same page with and without blank items between its texts.
    auto run = [](DMWin& e, bool blanks) {
        jobSetup(e, "Copy B");
        for (int p = 1; p <= 30; ++p) {
            pageStart(e, p, "W2_2UP98.TFL", "frmW2D22.wmf");
            fontGroup(e, 10);
            for (int line = 0; line < 10; ++line) {
                if (blanks)
                    for (const char* blank : {" ", "", "    "}) item(e, 1.0, 0.5 + 0.3 * line, blank);
                item(e, 0.5, 0.5 + 0.3 * line, QStringLiteral("%1 / %2").arg(p).arg(line));
            }
        }
        jobEnd(e);
    };
    DMWin e;
    run(e, true);
    ASSERT_EQ(jobs_.size(), 1u);
    // Ten lines, each with three blank items and one text: 4 * 10 = 40 items on a page.
    EXPECT_EQ(jobs_[0].pages[0].items.size(), 40u) << "the capture sink receives the job as recorded";
    EXPECT_EQ(jobs_[0].pages[0].items[0].text, QStringLiteral(" "));

    PrintOutput::setCaptureSink({});
    PrintOutput::select(PrintOutput::pdfFileChoice());
    QString path;
    PrintOutput::setSaveAsPrompt([&](const QString&) { return path; });
    tw::test::ScriptedDialogs dlg;
    std::vector<QByteArray> pdfs;
    for (bool blanks : {true, false}) {
        path = QDir(dir_.path()).filePath(blanks ? "with.pdf" : "without.pdf");
        dlg.message("PDF file", tw::ui::mb::OK, "Printed to a PDF File");
        run(e, blanks);
        pdfs.push_back(readAll(path));
    }
    EXPECT_EQ(completePdfPages(pdfs[0]), 30);
    // Alike but for the time of writing and the document's own identifier.
    EXPECT_EQ(pdfs[0].size(), pdfs[1].size());
}

TEST_F(PrintTest, APdfThatFindsTheDiskFullIsNotWrittenAndTheEarlierFileStays) {
    PrintOutput::setCaptureSink({});
    PrintOutput::select(PrintOutput::pdfFileChoice());
    QString path;
    PrintOutput::setSaveAsPrompt([&](const QString&) { return path; });
    // The prompt reads `path` when it is asked, so it has to be set before the job. Each call uses
    // a new DMWin, so a failed job cannot leave anything to the next one.
    auto print = [&](const QString& to, int pages) {
        path = to;
        DMWin e;
        longJob(e, "Copy B", pages);
        jobEnd(e);
    };
    constexpr int Pages = 200;
    qint64 whole = 0;  // the size of the job's file where there is room
    {
        tw::test::ScriptedDialogs dlg;
        dlg.message("PDF file", tw::ui::mb::OK, "Printed to a PDF File");
        print(QDir(dir_.path()).filePath("roomy.pdf"), Pages);
        whole = QFileInfo(path).size();
    }
    struct Case {
        const char* what;
        bool ownFileSystem;
        qint64 room;
    };
    // The third case fails only 40 bytes before the end, when the pages are already written, so an
    // error while the file is being closed must be noticed as well.
    const Case cases[] = {
        {"a small file system that fills up in the middle", true, 48 * 1024},
        {"files that cannot grow past the middle", false, 48 * 1024},
        {"room for all but the last bytes", false, whole - 40},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = QDir(dir_.path()).filePath(QStringLiteral("small%1").arg(++n));
        QDir().mkpath(folder);
        // Made before the earlier PDF is written, so that this file lies on the mounted file
        // system and not hidden under it.
        SmallDisk disk(folder, c.ownFileSystem);
        if (c.ownFileSystem && !disk.mounted()) continue;  // no file system of its own here: the limit shows it
        const QString target = QDir(folder).filePath("copies.pdf");
        {
            tw::test::ScriptedDialogs dlg;
            dlg.message("PDF file", tw::ui::mb::OK, "Printed to a PDF File");
            print(target, 1);
        }
        const QByteArray earlier = readAll(target);
        ASSERT_EQ(completePdfPages(earlier), 1);

        // Filled only after the one-page PDF is in place; that file is the one which has to
        // survive.
        disk.fill(c.room);
        tw::test::ScriptedDialogs dlg;  // no word of a file saved
        try {
            print(target, Pages);
            ADD_FAILURE() << "no error";
        } catch (const VbError& err) {
            const std::string text = err.description().toStdString();
            EXPECT_TRUE(isOutputError(err)) << text;
            // A file system that is full gets its own wording. The size limit is a different
            // failure, EFBIG, and is told as a write error with the system's text and the full
            // path.
            if (disk.mounted()) {
                // A full disk, told in plain words with what was kept.
                EXPECT_EQ(err.description(), "The disk of the folder " + QDir::toNativeSeparators(folder) +
                                                 " is full: the PDF file copies.pdf was not written; the earlier "
                                                 "copies.pdf is kept.");
            } else {
                EXPECT_EQ(err.number(), tw::err::PathFileAccess);
                EXPECT_TRUE(err.description().contains("was not written")) << text;
                EXPECT_TRUE(err.description().contains(QDir::toNativeSeparators(target))) << text;
                EXPECT_TRUE(err.description().contains(disk.cause())) << text;
            }
        }
        // The limit holds for every file of the process, a test log included, so it is lifted
        // before the checks that may write to one.
        disk.unlimit();
        EXPECT_EQ(readAll(target), earlier);
        EXPECT_EQ(disk.files(), QStringList{"copies.pdf"}) << "no temporary file stays";
    }
}

TEST_F(PrintTest, APrintJobThePrinterDoesNotTakeIsAnErrorNamingThePrinter) {
    struct Case {
        const char* what;
        QString refusal;      // the queue's answer
        bool goneBeforePrint; // the printer was removed after it was chosen
        bool summary;         // printed through the printer drawing interface
        QString says;         // in the error; empty: printed
    };
    const Case cases[] = {
        {"taken", "", false, false, ""},
        {"taken, a summary", "", false, true, ""},
        {"not accepting jobs", "Destination \"Office\" is not accepting jobs.", false, false,
         "The printer \"Office\" did not take the print job, nothing was printed: Destination \"Office\" is not "
         "accepting jobs."},
        {"a summary, not accepting jobs", "Destination \"Office\" is not accepting jobs.", false, true,
         "The printer \"Office\" did not take the print job"},
        {"gone while the job was made", "The printer or class does not exist.", false, false,
         "\"Office\" did not take the print job, nothing was printed: The printer or class does not exist."},
        {"gone before the job", "", true, false, "Printer not available: Office"},
    };
    // The documents handed over are written in a temporary folder of the
    // test's own, where nothing else writes.
    const QString spool = QDir(dir_.path()).filePath("spool");
    QDir().mkpath(spool);
    const QByteArray oldTemp = qgetenv("TMPDIR");
    // qgetenv() gives an empty value both for an empty variable and for one not set, so whether it
    // was set is kept apart.
    const bool hadTemp = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(spool));
    struct RestoreTemp {
        QByteArray value;
        bool set;
        // Runs on every way out of the test, also when an assertion returns early, so later tests
        // do not write to a folder that is gone.
        ~RestoreTemp() { set ? qputenv("TMPDIR", value) : qunsetenv("TMPDIR"); }
    } restoreTemp{oldTemp, hadTemp};
    // The check below of what is left behind means something only if Qt really takes this folder
    // for temporary files.
    ASSERT_EQ(QDir::tempPath(), QFileInfo(spool).absoluteFilePath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto printers = std::make_unique<TestPrinters>();
        // Taken before the pointer is moved away. The installed printing system owns the object
        // from then on, and the reference holds until `restore` puts the previous one back at the
        // end of the round.
        TestPrinters& system = *printers;
        struct Restore {
            std::unique_ptr<PrinterSystem> previous;
            ~Restore() { installPrinterSystem(std::move(previous)); }
        } restore{installPrinterSystem(std::move(printers))};
        PrintOutput::setCaptureSink({});
        PrintOutput::select("Office");
        system.refusal = c.refusal;
        // Must follow select(), which would throw for a name no longer listed. Here the printer
        // vanishes from the list; in the case before, it is still listed and only its queue
        // answers that it does not exist.
        if (c.goneBeforePrint) system.names.removeAll("Office");

        QString error;
        try {
            if (c.summary) {
                Printer p;
                p.setDocumentTitle("FIRE summary");
                p.Print("TOTALS");
                p.NewPage();
                p.Print("PAGE TWO");
                p.EndDoc();
            } else {
                DMWin e(nullptr, QStringLiteral("DMWin3"));
                longJob(e, "Copy D", 3);
                jobEnd(e);
            }
        } catch (const VbError& err) {
            EXPECT_EQ(err.number(), 482);
            error = err.description();
        }
        if (c.says.isEmpty()) {
            EXPECT_EQ(error, QString());
            ASSERT_EQ(system.sent.size(), 1u);
            EXPECT_EQ(system.sent[0].printer, QStringLiteral("Office"));
            EXPECT_EQ(system.sent[0].title, QString::fromLatin1(c.summary ? "FIRE summary" : "Copy D"));
            // The counts are those the jobs were given, two for the summary and three for the
            // form, and come from the PDF as it was when submitted. An incomplete one would show
            // -1.
            EXPECT_EQ(system.sent[0].pages, c.summary ? 2 : 3);
        } else {
            EXPECT_TRUE(error.contains(c.says)) << error.toStdString();
            EXPECT_TRUE(system.sent.empty());
        }
        // Holds for accepted and refused jobs alike: the temporary PDF must be gone by the time
        // the button or the printer object has been destroyed.
        EXPECT_EQ(QDir(spool).entryList(QDir::Files | QDir::Hidden), QStringList())
            << "the document handed over is not left behind";
    }
}

TEST_F(PrintTest, AQueueOfThePrintingSystemThatRefusesJobsIsAnErrorNamingIt) {
    // A queue of its own where the printing system lets the test set one up.
    const QString lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"));
    const QString reject = QStandardPaths::findExecutable(QStringLiteral("cupsreject"));
    if (lpadmin.isEmpty() || reject.isEmpty()) GTEST_SKIP() << "no printing system to set up a queue in";
    auto run = [](const QString& program, const QStringList& args) {
        QProcess p;
        p.start(program, args);
        // True only for a program that started, ended by itself within 20 seconds and returned 0;
        // one that cannot be started makes waitForFinished() return false.
        return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    const QString queue = QStringLiteral("tarnwell-test-refusing");
    if (!run(lpadmin, {"-p", queue, "-E", "-v", "socket://127.0.0.1:9"}))
        GTEST_SKIP() << "the printing system lets no queue be set up here";
    // Declared once the queue exists, so the queue is deleted even when an assertion below ends
    // the test. The lambda refers to `run` and `queue`, which are declared earlier and so outlive
    // it.
    struct Remove {
        std::function<void()> remove;
        ~Remove() { remove(); }
    } removeQueue{[&] { run(lpadmin, {"-x", queue}); }};
    // The queue was set up as accepting jobs and is closed only here, so it is listed and can be
    // selected, and the refusal comes when the job is submitted.
    ASSERT_TRUE(run(reject, {"-r", "closed for the test", queue}));
    ASSERT_TRUE(PrintOutput::availableChoices().contains(queue));

    PrintOutput::setCaptureSink({});
    PrintOutput::select(queue);
    DMWin e(nullptr, QStringLiteral("DMWin2"));
    // Outside the try block: describing the pages must raise nothing, and the refusal has to come
    // from the job end.
    longJob(e, "Copy D", 2);
    try {
        jobEnd(e);
        ADD_FAILURE() << "no error";
    } catch (const VbError& err) {
        EXPECT_EQ(err.number(), 482);
        EXPECT_TRUE(err.description().contains("The printer \"" + queue + "\" did not take the print job"))
            << err.description().toStdString();
        EXPECT_TRUE(err.description().contains("not accepting")) << err.description().toStdString();
    }
}

}  // namespace
