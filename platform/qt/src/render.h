#pragma once
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <functional>

#include "pm/page.h"

class QDate;
class QPrinter;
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

// The name a printout to a file is proposed under: the program's name and
// the date, with no path separators (a caption holding a date such as
// "26/12/16" never becomes folders) nor characters file systems refuse.
QString printFileName(const QString& program, const QDate& date);
// That name in the user's documents folder (the home folder when there is none).
QString proposedPrintPath(const QString& program, const QDate& date);

struct PrintResult {
    enum Status { Printed, Cancelled, Failed } status = Cancelled;
    QString file;  // the file printed to, or that could not be written ("" for a printer)
};

// Lets the user choose the printer or file; false when cancelled.
using ChoosePrinter = std::function<bool(QPrinter& printer, QWidget* parent)>;
// The print dialog.
bool runPrintDialog(QPrinter& printer, QWidget* parent);

// Prints the page image on a printer or file the user chooses. With no
// printer installed the choice proposes a PDF file (proposedPrintPath for
// the running program and today). The page is not changed; the caller
// tells the user when nothing was printed.
PrintResult printPage(pm::Page& page, QWidget* parent, const ChoosePrinter& choose = runPrintDialog);

}  // namespace qtfront
