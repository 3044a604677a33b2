// Printing a page from its window through the print dialog, to a printer or
// into a PDF file.
#include "print_page.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include "render.h"

namespace qtfront {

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
    const QString program = QCoreApplication::applicationName().isEmpty() ? QString::fromStdString(page.name())
                                                                          : QCoreApplication::applicationName();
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
        file =
            QFileDialog::getSaveFileName(parent, QStringLiteral("PDF に保存"), proposed, QStringLiteral("PDF (*.pdf)"));
        if (file.isEmpty()) return {PrintResult::Cancelled, {}};
        printer.setOutputFileName(file);
    }
    const bool written =
        printer.isValid() && paintOnSheet(printer, page) && (file.isEmpty() || QFileInfo(file).size() > 0);
    return {written ? PrintResult::Printed : PrintResult::Failed, file};
}

}  // namespace qtfront
