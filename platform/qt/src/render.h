#pragma once
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include "pm/page.h"

class QWidget;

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

// Prints the page image through the print dialog. With no printer installed
// and no output file chosen, offers to save a PDF instead. False when
// nothing was printed (cancelled, or the printer failed); the caller tells
// the user.
bool printPage(pm::Page& page, QWidget* parent);

}  // namespace qtfront
