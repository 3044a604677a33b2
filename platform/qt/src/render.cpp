// Page images for files and paper, rendered from the model at the page's
// full extent (never grabbed from a window).
#include "render.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

#include "painter.h"

namespace qtfront {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr int kPdfResolution = 600;
// A page image larger than this many pixels on a side is refused rather
// than allocated.
constexpr int kMaxImageSide = 32000;

void paintPage(QPainter& p, pm::Page& page, double pxPerMm) {
    paintDrawing(p, page, pxPerMm);
    paintControls(p, page, pxPerMm);
}

// Paints the page image centred on a sheet, at its true size unless it is
// larger than the printable area.
bool paintOnSheet(QPagedPaintDevice& sheet, pm::Page& page) {
    QPainter p;
    if (!p.begin(&sheet)) return false;
    const double pxPerMm = sheet.logicalDpiX() / kMmPerInch;
    const SheetPlacement place =
        placeOnSheet(QSizeF(sheet.width() / pxPerMm, sheet.height() / pxPerMm), pageExtentMm(page));
    p.translate(place.offsetMm * pxPerMm);
    paintPage(p, page, pxPerMm * place.scale);
    return p.end();
}

QString documentName(pm::Page& page) {
    return QString::fromStdString(page.caption().empty() ? page.name() : page.caption());
}

}  // namespace

SheetPlacement placeOnSheet(QSizeF areaMm, QSizeF extentMm) {
    SheetPlacement place;
    if (extentMm.width() > 0 && extentMm.height() > 0)
        place.scale = std::min({1.0, areaMm.width() / extentMm.width(), areaMm.height() / extentMm.height()});
    place.scale = std::max(place.scale, 0.0);
    place.offsetMm = QPointF((areaMm.width() - extentMm.width() * place.scale) / 2,
                             (areaMm.height() - extentMm.height() * place.scale) / 2);
    return place;
}

QImage pageImage(pm::Page& page, double dotsPerInch) {
    if (!(dotsPerInch > 0) || !std::isfinite(dotsPerInch)) return {};
    const double pxPerMm = dotsPerInch / kMmPerInch;
    const QSizeF extent = pageExtentMm(page);
    const double w = std::round(extent.width() * pxPerMm), h = std::round(extent.height() * pxPerMm);
    if (w < 1 || h < 1 || w > kMaxImageSide || h > kMaxImageSide) return {};
    QImage image(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32);
    if (image.isNull()) return {};
    image.setDotsPerMeterX(static_cast<int>(std::lround(pxPerMm * 1000)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(pxPerMm * 1000)));
    image.fill(Qt::white);
    {
        QPainter p(&image);
        paintPage(p, page, pxPerMm);
    }
    return image;
}

bool savePng(pm::Page& page, const QString& path, double dotsPerInch) {
    const QImage image = pageImage(page, dotsPerInch);
    return !image.isNull() && image.save(path, "PNG");
}

bool printPdf(pm::Page& page, const QString& path) {
    QPdfWriter pdf(path);
    pdf.setResolution(kPdfResolution);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    pdf.setTitle(documentName(page));
    return paintOnSheet(pdf, page);
}

QString printFileName(const QString& program, const QDate& date) {
    // Separators, characters other systems refuse, controls and spaces
    // become single underscores; none lead or trail, nor do dots (no
    // hidden file, no "..").
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\s\\p{Cc}_]+"));
    static const QRegularExpression edges(QStringLiteral("^[_.]+|[_.]+$"));
    QString name = program;
    name.replace(unsafe, QStringLiteral("_"));
    name.remove(edges);
    if (name.isEmpty()) name = QStringLiteral("印刷");
    if (date.isValid()) name += QLatin1Char('_') + date.toString(QStringLiteral("yyyy-MM-dd"));
    return name + QStringLiteral(".pdf");
}

QString proposedPrintPath(const QString& program, const QDate& date) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    return QDir(folder).filePath(printFileName(program, date));
}

bool runPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

PrintResult printPage(pm::Page& page, QWidget* parent, const ChoosePrinter& choose) {
    const QString program =
        QCoreApplication::applicationName().isEmpty() ? QString::fromStdString(page.name()) : QCoreApplication::applicationName();
    const QString proposed = proposedPrintPath(program, QDate::currentDate());
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    // The dialog names a file after the document when the user turns to
    // printing into one: the same safe name.
    printer.setDocName(QFileInfo(proposed).completeBaseName());
    const bool noPrinter = QPrinterInfo::availablePrinters().isEmpty();
    if (noPrinter) printer.setOutputFileName(proposed);
    if (!choose(printer, parent)) return {PrintResult::Cancelled, {}};
    QString file = printer.outputFileName();
    if (file.isEmpty() && noPrinter) {
        // No printer and the file cleared: where should the PDF go?
        file = QFileDialog::getSaveFileName(parent, QStringLiteral("PDF に保存"), proposed, QStringLiteral("PDF (*.pdf)"));
        if (file.isEmpty()) return {PrintResult::Cancelled, {}};
        printer.setOutputFileName(file);
    }
    const bool written = printer.isValid() && paintOnSheet(printer, page) && (file.isEmpty() || QFileInfo(file).size() > 0);
    return {written ? PrintResult::Printed : PrintResult::Failed, file};
}

}  // namespace qtfront
