#pragma once
// Drawing recorded pages: finding and loading their page templates and form
// pictures, and painting each page with QPainter onto a PDF file (the user's,
// or the document a printer is given) or an image.
//
// Page template files (".TFL")
// ----------------------------
// A template is a small UTF-8 text file of `Key=Value` lines that calibrates
// the pages printed with it:
//
//     # W-2 two to a page, red preprinted stock
//     OffsetX=0.00
//     OffsetY=-0.03
//
//   OffsetX  inches added to the horizontal position of everything on the page
//   OffsetY  inches added to the vertical position of everything on the page
//
// Both default to 0. The offsets shift the whole page (the form picture and
// the items alike), so a page printed over a picture stays consistent with its
// picture while a page printed onto preprinted stock moves onto the boxes.
// Keys are matched without regard to letter case; blanks around keys and
// values are ignored; empty lines and lines starting with '#' or ';' are
// comments. An unknown key, a value that is not a finite number, or an offset
// as large as the paper (8.5 inches across, 11 down), which would move the
// page off it, is an error naming the file and the line, so a mistyped
// calibration never prints silently misplaced forms or a blank page. An empty
// file is a valid template with no offsets.
//
// Form pictures
// -------------
// Routines name pictures by their historical file names ("frmW2D22.wmf").
// The drawing actually used is the program's own SVG file with the same stem
// ("frmw2d22.svg"), matched without regard to letter case. A picture is drawn
// stretched over the whole sheet.
//
// On paged output (PDF files) each picture is drawn once per job into an
// image at the output's resolution (at most 300 dpi), and that one image is
// placed on every page that uses it: the PDF engine then stores it once per
// document. Drawing the SVG afresh on every page would write every caption of
// the form again on every page (QtSvg text costs hundreds of kilobytes and
// several milliseconds per page), which makes long runs slow and huge.
// Images of a page (renderPageToImage) draw the SVG directly.
//
// Both kinds of file may be named bare (looked up in the program folder) or
// with a folder in front, using "/" or "\" ("<program folder>\W2_2UP98.TFL");
// a file not found in the named folder is looked up in the program folder.
#include "PrintJob.h"
#include "platform/core/VbError.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QString>
#include <map>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
class QPdfWriter;
class QSvgRenderer;

namespace tw::print {

struct PageTemplate {
    double offsetX = 0;
    double offsetY = 0;

    // Reads template text; `fileName` names the file in error messages.
    // Raises VbError 5 on an unknown key, a malformed value or an offset
    // that moves the page off the paper.
    static PageTemplate parse(const QString& text, const QString& fileName);
    // Reads a template file; VbError 53 when it cannot be read, VbError 5
    // when it is longer than a page template can be (512 KB).
    static PageTemplate load(const QString& path);
};

// Path of the template file a routine names, or empty when there is none.
QString findTemplateFile(const QString& name);
// Path of the program's own drawing for a picture a routine names, or empty.
QString findPictureFile(const QString& name);

// The font actually used for a font name of the routines: the classic Windows
// faces resolve to their metric-compatible Liberation faces when the named face
// is not installed, and every font carries a style hint so that the font
// matcher falls back sensibly for any other name.
QFont resolveFont(const QString& name, double pointSize, bool bold);

// Draws pages one at a time, as a job hands them over. The files a page names
// are found and loaded when the page is prepared (each distinct name once per
// renderer): VbError 53 with the file name in the description when one cannot
// be found, 481 for a picture that is not a valid SVG drawing, 5 for a
// malformed template; nothing of that page has been drawn at that point.
// Nothing of a page is kept once it is drawn.
class PageRenderer {
public:
    // How pictures are put on the page: drawn from the SVG on each page, or
    // drawn once into an image that every page reuses.
    enum class Pictures { Vector, Raster };

    explicit PageRenderer(Pictures mode = Pictures::Raster);
    ~PageRenderer();
    PageRenderer(const PageRenderer&) = delete;
    PageRenderer& operator=(const PageRenderer&) = delete;

    // Finds and loads the template and picture the page names.
    void prepare(const PrintPage& page);

    // Paints a page (preparing it first) onto a painter whose origin is the
    // top-left corner of the paper and whose device has the given resolution
    // (pixels per inch). Text is black; items that draw nothing are skipped;
    // nothing is clipped to the item width (a text wider than its box is
    // drawn whole), only the device clips at the paper edge.
    void drawPage(QPainter& painter, const PrintPage& page, double dpiX, double dpiY);

private:
    struct Picture {
        std::unique_ptr<QSvgRenderer> svg;
        QImage raster;  // made on first use, at rasterDpi
        double rasterDpi = 0;
    };
    struct PageResources {
        Picture* picture = nullptr;
        PageTemplate calibration;
    };
    PageResources resourcesOf(const PrintPage& page);
    void drawPicture(QPainter& painter, Picture& picture, double dpiX, double dpiY);
    struct FontEntry {
        QString name;
        double size;
        bool bold;
        QFont font;
        QFontMetricsF metrics;
        double ascent;
    };
    void useDevice(QPaintDevice* device);
    const FontEntry& fontFor(const PrintItem& item);

    Pictures mode_;
    std::map<QString, std::unique_ptr<Picture>> pictures_;  // by resolved path
    QHash<QString, Picture*> pictureByName_;                // by the name a page gives
    QHash<QString, PageTemplate> templateByName_;
    std::vector<FontEntry> fonts_;
    QPaintDevice* fontDevice_ = nullptr;
    int fontDpi_ = 0;
    int lastFont_ = -1;
};

// The pages of a whole recorded job, its files found when it is made (the
// same errors as PageRenderer::prepare). The job must outlive the renderer.
class JobRenderer {
public:
    using Pictures = PageRenderer::Pictures;

    explicit JobRenderer(const PrintJob& job, Pictures mode = Pictures::Raster);

    const PrintJob& job() const { return job_; }
    PageRenderer& pages() { return renderer_; }
    // Paints page `index` as PageRenderer::drawPage does.
    void drawPage(QPainter& painter, int index, double dpiX, double dpiY);

private:
    const PrintJob& job_;
    PageRenderer renderer_;
};

// A PDF file written page by page as the pages come, one Letter-size page per
// page at 300 dpi. The file is written under a temporary name beside its own
// and takes its name only at commit(), so a file never committed (a failed or
// abandoned job) leaves no trace and an earlier file of the name stays as it
// was. Every write is checked, to the last byte and the disk's own
// acknowledgement: a write that fails or falls short (a full disk) makes
// commit() fail. The errors are VbError 75, naming the path and the cause,
// or, for a full disk, VbError 61 naming the folder and what was kept
// (diskFullError). A file written for `printer` is its print job.
class PdfFile {
public:
    PdfFile(const QString& path, const QString& title, const QString& printer = QString());
    ~PdfFile();
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    const QString& path() const { return path_; }
    // Draws the page as the next page of the file (VbError 75 when the file
    // can no longer be written).
    void addPage(PageRenderer& renderer, const PrintPage& page);
    // Completes the file and gives it its name.
    void commit();

    // The error of a PDF file that was not written.
    static VbError notWritten(const QString& path, const QString& cause);

private:
    class CheckedDevice;
    [[noreturn]] void fail();

    QString path_;
    QString printer_;
    bool replaces_ = false;  // an earlier file of the name stays until commit()
    std::unique_ptr<CheckedDevice> device_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    int pages_ = 0;
};

// Writes the job as a PDF file (see PdfFile). VbError 53 for a missing
// template or picture before the file is touched. A job without pages writes
// no file.
void renderToPdf(const PrintJob& job, const QString& path);

// Renders one page onto a white image of the paper at `dpi`, with the same
// drawing code as the printed output. Used to check placement.
QImage renderPageToImage(const PrintJob& job, int pageIndex, int dpi);

}  // namespace tw::print
