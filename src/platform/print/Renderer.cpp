#include "Renderer.h"
#include "platform/core/ReplacingFile.h"
#include "PrintOutput.h"

#include "platform/core/DiskFull.h"
#include "platform/core/FileMode.h"
#include "platform/core/Paths.h"
#include "platform/core/VbError.h"
#include "platform/ui/Fonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstring>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace tw::print {

namespace {

constexpr int InvalidPicture = 481;

// Splits a name into the folder in front of it (empty when bare) and the
// file name itself; both separators are accepted.
void splitName(const QString& name, QString& folder, QString& base) {
    QString n = name.trimmed();
    n.replace('\\', '/');
    const int slash = n.lastIndexOf('/');
    folder = slash >= 0 ? n.left(slash) : QString();
    if (slash == 0) folder = QStringLiteral("/");
    base = n.mid(slash + 1);
}

QPageLayout letterFullPage() {
    QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Inch);
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

[[noreturn]] void raiseNotFound(const QString& name) {
    throw VbError(err::FileNotFound, VbError::describe(err::FileNotFound) + QStringLiteral(": ") + name);
}

struct ResolvedFace {
    QString family;
    QFont::StyleHint hint;
};

ResolvedFace resolveFace(const QString& name) {
    static QHash<QString, ResolvedFace> cache;
    const QString key = name.trimmed().toLower();
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) return *it;

    ResolvedFace r{name.trimmed(), QFont::AnyStyle};
    if (const ui::FaceSubstitute* s = ui::faceSubstitute(name)) {
        r.hint = s->hint;
        if (!QFontDatabase::hasFamily(r.family) && QFontDatabase::hasFamily(QLatin1String(s->face)))
            r.family = QLatin1String(s->face);
    }
    if (r.hint == QFont::AnyStyle) {
        // Guess the kind of face from its name so an unknown face falls back
        // to something of the same kind.
        if (key.contains(QLatin1String("courier")) || key.contains(QLatin1String("mono")))
            r.hint = QFont::TypeWriter;
        else if (key.contains(QLatin1String("times")) || key.contains(QLatin1String("roman")) ||
                 (key.contains(QLatin1String("serif")) && !key.contains(QLatin1String("sans"))))
            r.hint = QFont::Serif;
        else if (key.contains(QLatin1String("sans")) || key.contains(QLatin1String("arial")))
            r.hint = QFont::SansSerif;
    }
    cache.insert(key, r);
    return r;
}

}  // namespace

// ---------------------------------------------------------------------------
// Templates

PageTemplate PageTemplate::parse(const QString& text, const QString& fileName) {
    PageTemplate t;
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';')) continue;
        auto fail = [&](const QString& why) {
            throw VbError(err::InvalidArgument,
                          QStringLiteral("Page template %1, line %2: %3").arg(fileName).arg(i + 1).arg(why));
        };
        const int eq = line.indexOf('=');
        if (eq < 0) fail(QStringLiteral("expected Key=Value"));
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        bool ok = false;
        const double number = value.toDouble(&ok);
        double* target = nullptr;
        if (key.compare(QLatin1String("OffsetX"), Qt::CaseInsensitive) == 0) target = &t.offsetX;
        else if (key.compare(QLatin1String("OffsetY"), Qt::CaseInsensitive) == 0) target = &t.offsetY;
        else fail(QStringLiteral("unknown key \"%1\"").arg(key));
        if (!ok || !std::isfinite(number)) fail(QStringLiteral("\"%1\" is not a number").arg(value));
        // A shift of the whole page by as much as the paper's size leaves
        // nothing on it.
        const double paper = target == &t.offsetX ? PaperWidthInches : PaperHeightInches;
        if (std::fabs(number) >= paper)
            fail(QStringLiteral("%1 inches would move the page off the paper; an offset lies between -%2 and %2 inches")
                     .arg(value)
                     .arg(paper));
        *target = number;
    }
    return t;
}

namespace {

// The most bytes a page template may hold. A sound one is a few lines, an
// offset or two and their comments (the program's own are at most about
// 200 bytes); this leaves room for any calibration a user writes, while a
// large file at a template's name (a document saved under it) is refused by
// its size before it is read whole into memory.
constexpr qint64 MaxTemplateBytes = 512 * 1024;

[[noreturn]] void raiseTooLong(const QString& path) {
    throw VbError(err::InvalidArgument,
                  QStringLiteral("Page template %1: the file is longer than a page template can be (%2 KB at most); "
                                 "it was not read")
                      .arg(QDir::toNativeSeparators(path))
                      .arg(MaxTemplateBytes / 1024));
}

}  // namespace

PageTemplate PageTemplate::load(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) raiseNotFound(path);
    if (f.size() > MaxTemplateBytes) raiseTooLong(path);
    // The file may grow after its size was asked: one byte more than the
    // limit tells.
    const QByteArray bytes = f.read(MaxTemplateBytes + 1);
    if (bytes.size() > MaxTemplateBytes) raiseTooLong(path);
    return parse(QString::fromUtf8(bytes), QFileInfo(path).fileName());
}

QString findTemplateFile(const QString& name) {
    QString folder, base;
    splitName(name, folder, base);
    if (base.isEmpty()) return QString();
    if (!folder.isEmpty()) {
        const QString p = Paths::findFile(folder + '/' + base);
        if (!p.isEmpty()) return p;
    }
    const QString p = Paths::inProgramFolder(base);
    return QFileInfo(p).isFile() ? p : QString();
}

QString findPictureFile(const QString& name) {
    QString folder, base;
    splitName(name, folder, base);
    if (base.isEmpty()) return QString();
    const QStringList extensions{QStringLiteral("svg")};
    if (!folder.isEmpty()) {
        const QString dir = Paths::resolvePath(folder);
        if (QFileInfo(dir).isDir()) {
            const QString p = Paths::findByStem(dir, base, extensions);
            if (!p.isEmpty()) return p;
        }
    }
    return Paths::findByStem(Paths::programFolder(), base, extensions);
}

QFont resolveFont(const QString& name, double pointSize, bool bold) {
    const ResolvedFace face = resolveFace(name);
    QFont f(face.family);
    f.setStyleHint(face.hint, QFont::PreferMatch);
    if (face.hint == QFont::TypeWriter) f.setFixedPitch(true);
    f.setPointSizeF(pointSize > 0 ? pointSize : 10.0);
    f.setBold(bold);
    // Unhinted outlines keep character widths proportional to the size on
    // every device, so what measures right on an image measures right on paper.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

// ---------------------------------------------------------------------------
// Page renderer

PageRenderer::PageRenderer(Pictures mode) : mode_(mode) {}

PageRenderer::~PageRenderer() = default;

PageRenderer::PageResources PageRenderer::resourcesOf(const PrintPage& page) {
    // Each distinct name is looked up once: a run of a thousand pages over
    // one picture reads the folder and parses the drawing once.
    PageResources res;
    if (!page.templateFile.isEmpty() && !page.templateFile.trimmed().isEmpty()) {
        auto it = templateByName_.constFind(page.templateFile);
        if (it == templateByName_.constEnd()) {
            const QString path = findTemplateFile(page.templateFile);
            if (path.isEmpty()) raiseNotFound(page.templateFile);
            it = templateByName_.insert(page.templateFile, PageTemplate::load(path));
        }
        res.calibration = *it;
    }
    if (!page.picture.isEmpty() && !page.picture.trimmed().isEmpty()) {
        auto it = pictureByName_.constFind(page.picture);
        if (it == pictureByName_.constEnd()) {
            const QString path = findPictureFile(page.picture);
            if (path.isEmpty()) raiseNotFound(page.picture);
            auto& slot = pictures_[path];
            if (!slot) {
                auto picture = std::make_unique<Picture>();
                picture->svg = std::make_unique<QSvgRenderer>(path);
                if (!picture->svg->isValid())
                    throw VbError(InvalidPicture, QStringLiteral("Invalid picture: ") + page.picture);
                slot = std::move(picture);
            }
            it = pictureByName_.insert(page.picture, slot.get());
        }
        res.picture = *it;
    }
    return res;
}

void PageRenderer::prepare(const PrintPage& page) { resourcesOf(page); }

void PageRenderer::useDevice(QPaintDevice* device) {
    // Metrics belong to a device and its resolution; another device starts a
    // new cache.
    const int dpi = device->logicalDpiY();
    if (device == fontDevice_ && dpi == fontDpi_) return;
    fonts_.clear();
    fontDevice_ = device;
    fontDpi_ = dpi;
    lastFont_ = -1;
}

const PageRenderer::FontEntry& PageRenderer::fontFor(const PrintItem& item) {
    auto same = [&](const FontEntry& e) {
        return e.size == item.fontSize && e.bold == item.bold && e.name == item.fontName;
    };
    if (lastFont_ >= 0 && same(fonts_[lastFont_])) return fonts_[lastFont_];
    for (size_t i = 0; i < fonts_.size(); ++i) {
        if (same(fonts_[i])) {
            lastFont_ = int(i);
            return fonts_[i];
        }
    }
    QFont font = resolveFont(item.fontName, item.fontSize, item.bold);
    QFontMetricsF metrics(font, fontDevice_);
    const double ascent = metrics.ascent();
    fonts_.push_back(FontEntry{item.fontName, item.fontSize, item.bold, font, metrics, ascent});
    lastFont_ = int(fonts_.size() - 1);
    return fonts_.back();
}

void PageRenderer::drawPicture(QPainter& painter, Picture& picture, double dpiX, double dpiY) {
    const QRectF sheet(0, 0, PaperWidthInches * dpiX, PaperHeightInches * dpiY);
    painter.save();
    if (mode_ == Pictures::Vector) {
        picture.svg->render(&painter, sheet);
    } else {
        const double dpi = std::min(300.0, std::max(dpiX, dpiY));
        if (picture.raster.isNull() || picture.rasterDpi != dpi) {
            QImage image(int(PaperWidthInches * dpi + 0.5), int(PaperHeightInches * dpi + 0.5),
                         QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter p(&image);
                p.setRenderHint(QPainter::Antialiasing);
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                picture.svg->render(&p, QRectF(QPointF(0, 0), image.size()));
            }
            // Forms are black and white: a grey image is a third of the size
            // in the document. A drawing with colour keeps its colour.
            picture.raster = image.allGray() ? image.convertToFormat(QImage::Format_Grayscale8) : image;
            picture.rasterDpi = dpi;
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(sheet, picture.raster);
    }
    painter.restore();
}

void PageRenderer::drawPage(QPainter& painter, const PrintPage& page, double dpiX, double dpiY) {
    const PageResources res = resourcesOf(page);

    useDevice(painter.device());
    painter.save();
    painter.translate(res.calibration.offsetX * dpiX, res.calibration.offsetY * dpiY);
    if (res.picture) drawPicture(painter, *res.picture, dpiX, dpiY);
    painter.setPen(Qt::black);
    int current = -1;
    for (const PrintItem& item : page.items) {
        if (drawsNothing(item)) continue;
        const FontEntry& fe = fontFor(item);
        if (lastFont_ != current) {
            painter.setFont(fe.font);
            current = lastFont_;
        }
        double x = item.left * dpiX;
        if (item.alignment == 1 || item.alignment == 2) {
            const double free = item.width * dpiX - fe.metrics.horizontalAdvance(item.text);
            x += item.alignment == 2 ? free : free / 2;
        }
        painter.drawText(QPointF(x, item.top * dpiY + fe.ascent), item.text);
    }
    painter.restore();
}

JobRenderer::JobRenderer(const PrintJob& job, Pictures mode) : job_(job), renderer_(mode) {
    for (const PrintPage& page : job.pages) renderer_.prepare(page);
}

void JobRenderer::drawPage(QPainter& painter, int index, double dpiX, double dpiY) {
    renderer_.drawPage(painter, job_.pages.at(size_t(index)), dpiX, dpiY);
}

// ---------------------------------------------------------------------------
// PDF files

// The device the PDF writer writes to. The writer ignores what a write
// returns, so this device buffers the writes, hands them to the file through
// unbuffered writes that it checks to the last byte, and keeps the first
// failure for commit() to report.
class PdfFile::CheckedDevice : public QIODevice {
public:
    explicit CheckedDevice(const QString& path) : file_(path) { buffer_.reserve(2 * FilePieceBytes); }

    bool openFile() {
        if (!openClosedToOthers(file_, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            failedWith(file_.errorString(), foundNoRoom(file_));
            return false;
        }
        return open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool failed() const { return !failure_.isEmpty(); }
    const QString& failure() const { return failure_; }
    // Whether the failure was a full disk.
    bool noRoom() const { return noRoom_; }
    // Whether the disk or device refused a write, the sync or the name (the
    // file was opened, and then could not be written whole).
    bool refused() const { return refused_; }

    // Everything buffered reaches the file.
    bool flushAll() { return writeThrough(); }
    // The file reaches the disk (the commit's sync) and takes its name.
    bool commitFile() {
        if (failed()) return false;
        errno = 0;
        if (!file_.commit()) {
            const bool noRoom = foundNoRoom(file_);
            failedWith(file_.errorString(), noRoom, !noRoom);
            return false;
        }
        return true;
    }
    // What is still to come is not wanted: nothing more is written.
    void discard() {
        if (!failed()) failure_ = QStringLiteral("abandoned");
        buffer_.clear();
        file_.cancelWriting();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // The writes are gathered and handed to the file in whole pieces.
    qint64 writeData(const char* data, qint64 len) override {
        if (failed()) return -1;
        buffer_.append(data, len);
        if (const qint64 n = wholePieces(file_.pos(), buffer_.size()); n > 0) {
            if (!writeOut(buffer_.constData(), n)) return -1;
            buffer_.remove(0, n);
        }
        return len;
    }

private:
    bool writeThrough() {
        if (failed()) return false;
        const bool ok = writeOut(buffer_.constData(), buffer_.size());
        buffer_.clear();
        return ok;
    }
    // A write may take fewer bytes than given (the disk filled up in the
    // middle of it): the rest is written again, and the file's error then
    // tells why it cannot be.
    bool writeOut(const char* data, qint64 len) {
        qint64 done = 0;
        while (done < len) {
            errno = 0;
            const qint64 n = file_.write(data + done, len - done);
            if (n <= 0) {
                const QString cause = file_.errorString();
                const bool noRoom = foundNoRoom(file_);
                failedWith(cause.isEmpty() ? QStringLiteral("the data could not be written") : cause, noRoom, !noRoom);
                return false;
            }
            done += n;
        }
        return true;
    }

    void failedWith(const QString& cause, bool noRoom, bool refused = false) {
        failure_ = cause;
        noRoom_ = noRoom;
        refused_ = refused;
    }

    // Written beside its name: a link at the name is replaced, not followed.
    ReplacingFile file_;
    QByteArray buffer_;
    QString failure_;
    bool noRoom_ = false;
    bool refused_ = false;
};

VbError PdfFile::notWritten(const QString& path, const QString& cause) {
    return VbError(err::PathFileAccess,
                   QStringLiteral("The PDF file %1 was not written: %2")
                       .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), cause),
                   outputErrorSource());
}

PdfFile::PdfFile(const QString& path, const QString& title, const QString& printer)
    : path_(path), printer_(printer), replaces_(printer.isEmpty() && QFileInfo(path).isFile()),
      device_(std::make_unique<CheckedDevice>(path)) {
    if (!device_->openFile()) fail();
    writer_ = std::make_unique<QPdfWriter>(device_.get());
    writer_->setResolution(300);
    writer_->setPageLayout(letterFullPage());
    writer_->setTitle(title);
    writer_->setCreator(QStringLiteral("Tarnwell"));
    painter_ = std::make_unique<QPainter>();
}

PdfFile::~PdfFile() {
    // A file never committed: its temporary file goes, the rest of the
    // document is not written.
    if (device_) device_->discard();
    if (painter_ && painter_->isActive()) painter_->end();
}

void PdfFile::fail() {
    if (device_->noRoom()) {
        const QFileInfo f(path_);
        const QString name = f.fileName();
        throw diskFullError(f.absolutePath(),
                            !printer_.isEmpty()
                                ? QStringLiteral("the print job for the printer \"%1\" could not be prepared there, and "
                                                 "nothing was printed")
                                      .arg(printer_)
                            : replaces_ ? QStringLiteral("the PDF file %1 was not written; the earlier %1 is kept").arg(name)
                                        : QStringLiteral("the PDF file %1 was not written").arg(name),
                            outputErrorSource());
    }
    const QString cause = device_->failure().isEmpty() ? QStringLiteral("the file could not be written")
                                                       : device_->failure();
    if (device_->refused()) {
        // What refused it and what was kept, as a file of a filing run says.
        const QString why = cause == QLatin1String("Unknown error") ? QString() : cause;
        if (!printer_.isEmpty())
            throw VbError(err::PathFileAccess,
                          QStringLiteral("The print job for the printer \"%1\" could not be prepared: the disk or device "
                                         "refused to write it%2, and nothing was printed.")
                              .arg(printer_, why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why)),
                          outputErrorSource());
        throw VbError(err::PathFileAccess,
                      QStringLiteral("The PDF file %1 was not written: ")
                              .arg(QDir::toNativeSeparators(QFileInfo(path_).absoluteFilePath())) +
                          refusedWriteText(QFileInfo(path_).absoluteFilePath(), why, replaces_),
                      outputErrorSource());
    }
    throw notWritten(path_, cause);
}

void PdfFile::addPage(PageRenderer& renderer, const PrintPage& page) {
    renderer.prepare(page);  // a missing file is told before anything is drawn
    if (device_->failed()) fail();
    if (pages_ == 0) {
        if (!painter_->begin(writer_.get())) fail();
    } else {
        writer_->newPage();
    }
    renderer.drawPage(*painter_, page, writer_->logicalDpiX(), writer_->logicalDpiY());
    ++pages_;
    if (device_->failed()) fail();
}

void PdfFile::commit() {
    if (pages_ == 0) return;
    const bool ended = painter_->end();
    if (!ended && !device_->failed()) throw notWritten(path_, QStringLiteral("the document could not be completed"));
    if (!device_->flushAll() || !device_->commitFile()) fail();
}

void renderToPdf(const PrintJob& job, const QString& path) {
    if (job.pages.empty()) return;
    JobRenderer renderer(job);  // finds every file before the output is touched
    PdfFile file(path, job.title);
    for (const PrintPage& page : job.pages) file.addPage(renderer.pages(), page);
    file.commit();
}

QImage renderPageToImage(const PrintJob& job, int pageIndex, int dpi) {
    JobRenderer renderer(job, JobRenderer::Pictures::Vector);
    QImage image(int(PaperWidthInches * dpi + 0.5), int(PaperHeightInches * dpi + 0.5), QImage::Format_RGB32);
    const int dotsPerMeter = int(dpi / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.drawPage(painter, pageIndex, dpi, dpi);
    painter.end();
    return image;
}

}  // namespace tw::print
