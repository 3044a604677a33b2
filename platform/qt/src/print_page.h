#pragma once
// Printing a page from its window: the printer or file the user chooses,
// and the file proposed when printing into one.
#include <QString>
#include <functional>

#include "pm/page.h"

class QDate;
class QPrinter;
class QWidget;

namespace qtfront {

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
