#include "qt_services.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <cstring>

#include "control_widgets.h"
#include "model_entry.h"
#include "page_window.h"
#include "pm/page.h"
#include "print_page.h"

namespace qtfront {

namespace {

// How long one round of a wait sleeps at most before the condition is tested
// again (it wakes earlier for any event).
constexpr int kWaitRoundMs = 20;

QMessageBox::Icon iconOf(int style) {
    switch (style & 0x70) {
        case svc::kCritical: return QMessageBox::Critical;
        case svc::kQuestion: return QMessageBox::Question;
        case svc::kExclamation: return QMessageBox::Warning;
        case svc::kInformation: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

QWidget* activeWindow() {
    pm::Page* p = pm::Pages::active();
    PageWindow* w = p ? PageWindow::of(*p) : nullptr;
    return w && w->isVisible() ? w : nullptr;
}

}  // namespace

QtServices::QtServices() : generator_(static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch())) {
    clock_.start();
}

int QtServices::msgBox(const std::string& prompt, int style, const std::string& title) {
    EventFrame frame;
    frame.rethrow();  // no box once the program is ending
    QString caption = title.empty() ? QCoreApplication::applicationName() : QString::fromStdString(title);
    QMessageBox box(iconOf(style), caption, displayText(prompt), QMessageBox::NoButton, activeWindow());
    const bool okCancel = (style & 0x7) == svc::kOkCancel;
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    QPushButton* cancel = okCancel ? box.addButton(QMessageBox::Cancel) : nullptr;
    // Style 256: the second button is the default.
    box.setDefaultButton(cancel && (style & 0x300) == 0x100 ? cancel : ok);
    box.setEscapeButton(cancel ? cancel : ok);
    box.exec();
    frame.rethrow();
    return box.clickedButton() == cancel && cancel ? svc::kAnswerCancel : svc::kAnswerOk;
}

void QtServices::endProgram() { throw svc::ProgramEnded(); }

svc::DateTime QtServices::now() {
    QDateTime t = QDateTime::currentDateTime();
    QDate d = t.date();
    QTime tm = t.time();
    return svc::DateTime{d.year(), d.month(), d.day(), tm.hour(), tm.minute(), tm.second(), tm.msec() / 1000.0};
}

double QtServices::monotonicSeconds() { return clock_.nsecsElapsed() / 1e9; }

void QtServices::doEvents() {
    EventFrame frame;
    frame.rethrow();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    frame.rethrow();
}

void QtServices::waitWhile(const std::function<bool()>& condition) {
    EventFrame frame;
    frame.rethrow();
    // The timer bounds each sleep so the condition (the clock) is tested
    // often enough, without spinning between events.
    QTimer wake;
    wake.start(kWaitRoundMs);
    while (condition()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        frame.rethrow();
    }
}

bool QtServices::printPage(pm::Page& page) {
    PrintResult result;
    {
        EventFrame frame;  // the print dialog runs events
        frame.rethrow();
        result = qtfront::printPage(page, PageWindow::of(page), choosePrinter);
        frame.rethrow();
    }
    if (result.status == PrintResult::Printed) return true;
    const bool unwritten = result.status == PrintResult::Failed && !result.file.isEmpty();
    msgBox(unwritten ? svc::notWrittenText(QDir::toNativeSeparators(result.file).toStdString()) : svc::kNotPrintedText,
           svc::kNotPrintedStyle, svc::kNotPrintedTitle);
    return false;
}

std::string QtServices::programFileDate() {
    // The executable's own path, so the date is right from any current directory.
    QFileInfo file(QCoreApplication::applicationFilePath());
    if (!file.exists()) return {};
    return file.lastModified().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")).toStdString();
}

std::string QtServices::projectFileDate(const std::string&) {
    // The project's files are not installed with the program; its executable
    // is built from them, so its date stands for theirs.
    return programFileDate();
}

double QtServices::random() {
    // 53 random bits: uniform in [0, 1), never 1.
    std::uint64_t a = generator_() >> 5, b = generator_() >> 6;
    return (a * 67108864.0 + b) / 9007199254740992.0;
}

void QtServices::randomize(double seed) {
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof seed);
    std::memcpy(&bits, &seed, sizeof bits);
    std::seed_seq seq{static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32)};
    generator_.seed(seq);
}

std::string QtServices::dataFolderLocation() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

}  // namespace qtfront
