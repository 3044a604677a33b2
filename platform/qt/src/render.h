#pragma once
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include "pm/page.h"

class QPagedPaintDevice;

namespace qtfront {

// The page image (drawing and visible controls) at its full extent; a null
// image when the extent is nonsense or too large.
QImage pageImage(pm::Page& page, double dotsPerInch = 96.0);
bool savePng(pm::Page& page, const QString& path, double dotsPerInch = 96.0);
// The page image on an A4 landscape sheet, 1 mm of the page to 1 mm of paper
// (scaled down only when the page image is larger than the sheet).
bool printPdf(pm::Page& page, const QString& path);

// Where a page image of extentMm goes on a sheet whose printable area is
// areaMm: true size unless it does not fit, then scaled down; centred.
struct SheetPlacement {
    double scale = 1;
    QPointF offsetMm;
};
SheetPlacement placeOnSheet(QSizeF areaMm, QSizeF extentMm);

// Paints the page image centred on a sheet (a printer, a PDF), at its true
// size unless it is larger than the printable area. False when the sheet
// cannot be painted on (a file that cannot be written).
bool paintOnSheet(QPagedPaintDevice& sheet, pm::Page& page);

}  // namespace qtfront
