#include "Renderer.h"

#include "platform/core/Paths.h"
#include "platform/core/VbError.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSvgRenderer>

#include <algorithm>

namespace tw::print {

namespace {

constexpr int PrinterError = 482;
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

[[noreturn]] void raiseNotFound(const QString& name) {
    throw VbError(err::FileNotFound, VbError::describe(err::FileNotFound) + QStringLiteral(": ") + name);
}

struct Substitute {
    const char* name;
    const char* face;
    QFont::StyleHint hint;
};
// Classic faces and the installed faces with the same character widths.
constexpr Substitute kSubstitutes[] = {
    {"Courier New", "Liberation Mono", QFont::TypeWriter},
    {"Courier", "Liberation Mono", QFont::TypeWriter},
    {"Times New Roman", "Liberation Serif", QFont::Serif},
    {"Times", "Liberation Serif", QFont::Serif},
    {"MS Sans Serif", "Liberation Sans", QFont::SansSerif},
    {"Microsoft Sans Serif", "Liberation Sans", QFont::SansSerif},
    {"Arial", "Liberation Sans", QFont::SansSerif},
    {"Helvetica", "Liberation Sans", QFont::SansSerif},
};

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
    for (const Substitute& s : kSubstitutes) {
        if (key != QString::fromLatin1(s.name).toLower()) continue;
        r.hint = s.hint;
        if (!QFontDatabase::hasFamily(r.family) && QFontDatabase::hasFamily(QLatin1String(s.face)))
            r.family = QLatin1String(s.face);
        break;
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
        if (!ok) fail(QStringLiteral("\"%1\" is not a number").arg(value));
        *target = number;
    }
    return t;
}

PageTemplate PageTemplate::load(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) raiseNotFound(path);
    return parse(QString::fromUtf8(f.readAll()), QFileInfo(path).fileName());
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
// Job renderer

JobRenderer::JobRenderer(const PrintJob& job, Pictures mode) : job_(job), mode_(mode) {
    // Each distinct name is looked up once per job: a run of a thousand pages
    // over one picture reads the folder and parses the drawing once.
    QHash<QString, Picture*> pictureByName;
    QHash<QString, PageTemplate> templateByName;
    pages_.reserve(job.pages.size());
    for (const PrintPage& page : job.pages) {
        PageResources res;
        if (!page.templateFile.trimmed().isEmpty()) {
            auto it = templateByName.constFind(page.templateFile);
            if (it == templateByName.constEnd()) {
                const QString path = findTemplateFile(page.templateFile);
                if (path.isEmpty()) raiseNotFound(page.templateFile);
                it = templateByName.insert(page.templateFile, PageTemplate::load(path));
            }
            res.calibration = *it;
        }
        if (!page.picture.trimmed().isEmpty()) {
            auto it = pictureByName.constFind(page.picture);
            if (it == pictureByName.constEnd()) {
                const QString path = findPictureFile(page.picture);
                if (path.isEmpty()) raiseNotFound(page.picture);
                auto& slot = pictures_[path];
                if (!slot) {
                    slot = std::make_unique<Picture>();
                    slot->svg = std::make_unique<QSvgRenderer>(path);
                    if (!slot->svg->isValid())
                        throw VbError(InvalidPicture, QStringLiteral("Invalid picture: ") + page.picture);
                }
                it = pictureByName.insert(page.picture, slot.get());
            }
            res.picture = *it;
        }
        pages_.push_back(res);
    }
}

JobRenderer::~JobRenderer() = default;

void JobRenderer::useDevice(QPaintDevice* device) {
    // Metrics belong to a device and its resolution; another device starts a
    // new cache.
    const int dpi = device->logicalDpiY();
    if (device == fontDevice_ && dpi == fontDpi_) return;
    fonts_.clear();
    fontDevice_ = device;
    fontDpi_ = dpi;
    lastFont_ = -1;
}

const JobRenderer::FontEntry& JobRenderer::fontFor(const PrintItem& item) {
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

void JobRenderer::drawPicture(QPainter& painter, Picture& picture, double dpiX, double dpiY) {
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

void JobRenderer::drawPage(QPainter& painter, int index, double dpiX, double dpiY) {
    const PrintPage& page = job_.pages.at(size_t(index));
    const PageResources& res = pages_.at(size_t(index));

    useDevice(painter.device());
    painter.save();
    painter.translate(res.calibration.offsetX * dpiX, res.calibration.offsetY * dpiY);
    if (res.picture) drawPicture(painter, *res.picture, dpiX, dpiY);
    painter.setPen(Qt::black);
    int current = -1;
    for (const PrintItem& item : page.items) {
        if (item.text.isEmpty()) continue;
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

// ---------------------------------------------------------------------------
// Devices

namespace {

void paintJob(JobRenderer& renderer, QPainter& painter, QPagedPaintDevice& device, double dpiX, double dpiY) {
    for (int i = 0; i < renderer.pageCount(); ++i) {
        if (i > 0) device.newPage();
        renderer.drawPage(painter, i, dpiX, dpiY);
    }
}

QPageLayout letterFullPage() {
    QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Inch);
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

}  // namespace

void renderToPdf(const PrintJob& job, const QString& path) {
    JobRenderer renderer(job);  // finds every file before the output is touched
    renderToPdf(renderer, path);
}

void renderToPdf(JobRenderer& renderer, const QString& path) {
    const PrintJob& job = renderer.job();
    if (renderer.pageCount() == 0) return;
    // Written under a temporary name beside the file; the PDF takes its own
    // name only when it is complete, so a failure leaves no broken file and
    // an earlier file of the name as it was.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    auto accessError = [&] {
        return VbError(err::PathFileAccess, VbError::describe(err::PathFileAccess) + QStringLiteral(": ") + path);
    };
    if (!file.open(QIODevice::WriteOnly)) throw accessError();
    {
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setPageLayout(letterFullPage());
        writer.setTitle(job.title);
        writer.setCreator(QStringLiteral("Tarnwell"));
        QPainter painter;
        if (!painter.begin(&writer)) throw accessError();
        paintJob(renderer, painter, writer, writer.logicalDpiX(), writer.logicalDpiY());
        if (!painter.end()) throw accessError();
    }
    if (!file.commit()) throw accessError();
}

void renderToPrinter(const PrintJob& job, const QString& printerName) {
    JobRenderer renderer(job);
    if (renderer.pageCount() == 0) return;
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    if (info.isNull())
        throw VbError(PrinterError, QStringLiteral("Printer not available: ") + printerName);
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(job.title);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
    // Full-page mode puts the origin at the paper corner, so positions are
    // measured from the paper edge whatever the hardware margins are.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        throw VbError(PrinterError, QStringLiteral("Cannot print on ") + printerName);
    paintJob(renderer, painter, printer, printer.logicalDpiX(), printer.logicalDpiY());
    painter.end();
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
