#include "qtfront/run.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "control_widgets.h"
#include "model_entry.h"
#include "painter.h"
#include "pm/page.h"
#include "qt_services.h"
#include "qtfront/first_paint_probe.h"
#include "render.h"
#include "svc/headless.h"
#include "svc/replay.h"
#include "window_manager.h"

namespace qtfront {

namespace {

struct Options {
    std::string replay, out;
    bool exitAfterFirstPaint = false;
    std::string error;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 < argc)
                into = argv[++i];
            else
                o.error = a + " needs a value";
        };
        if (a == "--replay")
            value(o.replay);
        else if (a == "--out")
            value(o.out);
        else if (a == "--exit-after-first-paint")
            o.exitAfterFirstPaint = true;
        else
            o.error = "unknown argument " + a;
    }
    if (o.error.empty() && !o.replay.empty() && o.out.empty()) o.error = "--replay needs --out DIR";
    if (o.error.empty() && o.replay.empty() && !o.out.empty()) o.error = "--out goes with --replay";
    if (o.error.empty() && o.exitAfterFirstPaint && !o.replay.empty())
        o.error = "--exit-after-first-paint runs the program in its windows, not under --replay";
    return o;
}

void usage(const std::string& name) {
    std::printf(
        "usage: %s                              run the program in its windows\n"
        "       %s --replay SCRIPT --out DIR    run it offscreen under a replay script, writing\n"
        "                                       page images (PNG), printouts (PDF) and dumps into DIR\n"
        "       %s --exit-after-first-paint     start in its windows, write the monotonic clock (ns)\n"
        "                                       once the first page is painted, and exit (start-up\n"
        "                                       benchmark)\n",
        name.c_str(), name.c_str(), name.c_str());
}

void loadTranslations(QApplication& app) {
    // Qt's own dialogs (box buttons, the print dialog) in Japanese.
    auto* qt = new QTranslator(&app);
    if (qt->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

// Under replay Qt only renders: the headless services keep the clock, the
// boxes and the timers, so every run gives the same pages.
int runReplay(const ProgramInfo& info, const Options& o) {
    std::ifstream in(o.replay, std::ios::binary);
    std::error_code folder;
    if (!in || std::filesystem::is_directory(o.replay, folder)) {
        std::fprintf(stderr, "replay: cannot read %s\n", o.replay.c_str());
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<svc::ReplayAction> actions;
    try {
        actions = svc::parseScript(text.str());
    } catch (const svc::ScriptError& e) {
        std::fprintf(stderr, "replay: %s: %s\n", o.replay.c_str(), e.what());
        return 2;
    }
    svc::HeadlessServices headless;
    svc::Services* previous = svc::installed();
    svc::install(&headless);
    svc::ReplayOutputs outputs;
    outputs.savePng = [](pm::Page& p, const std::string& path) { return savePng(p, QString::fromStdString(path)); };
    outputs.printPdf = [](pm::Page& p, const std::string& path) { return printPdf(p, QString::fromStdString(path)); };
    outputs.programDump = info.programDump;
    svc::ReplayRunner runner(headless, std::move(actions), o.out, outputs);
    int rc = runner.run([&] {
        info.mainPage->load();
        info.mainPage->show();
    });
    for (const auto& f : runner.written()) std::printf("%s\n", f.c_str());
    std::fflush(stdout);
    svc::install(previous);
    return rc;
}

// The first painted page: the main window's canvas once the page has drawn
// on it, or, for a page that draws nothing at start, once the program is
// waiting for the user.
void probeFirstPaint(const ProgramInfo& info, const std::shared_ptr<bool>& idle) {
    exitAfterFirstPaint([page = info.mainPage, idle](const QObject* painted) {
        const PageWindow* w = PageWindow::of(*page);
        return w && painted == w->canvas() && (*idle || !page->displayList().empty());
    });
}

int runWindows(QApplication& app, const ProgramInfo& info, const Options& o) {
    QtServices services;
    svc::Services* previous = svc::installed();
    svc::install(&services);
    resetProgramState();
    int rc = 0;
    auto idle = std::make_shared<bool>(false);
    if (o.exitAfterFirstPaint) probeFirstPaint(info, idle);
    {
        WindowManager windows;
        enterModel([&] {
            info.mainPage->load();
            info.mainPage->show();
        });
        // The program may have ended (or failed) while it started.
        if (!programEnding()) {
            if (o.exitAfterFirstPaint)
                QTimer::singleShot(0, [&info, idle] {
                    *idle = true;
                    if (PageWindow* w = PageWindow::of(*info.mainPage)) w->canvas()->update();
                });
            rc = app.exec();
        }
        if (!programError().empty()) rc = 1;
    }
    svc::install(previous);
    return rc;
}

}  // namespace

int runProgram(int argc, char** argv, const ProgramInfo& info) {
    // A replay needs no screen: choose the platform before Qt starts.
    bool replay = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            usage(info.name);  // before Qt, which may have no display to open
            return 0;
        }
        replay = replay || std::strcmp(argv[i], "--replay") == 0;
    }
    if (replay && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);  // takes its own options (-platform, -style ...) out of argv
    // Qt took the user's locale for the C library too; numbers the program
    // writes (snprintf, strtod) keep the decimal point whatever the locale.
    std::setlocale(LC_NUMERIC, "C");
    Options o = parse(argc, argv);
    if (!o.error.empty()) {
        std::fprintf(stderr, "%s: %s\n", info.name.c_str(), o.error.c_str());
        usage(info.name);
        return 2;
    }
    if (!info.mainPage) {
        std::fprintf(stderr, "%s: no main page\n", info.name.c_str());
        return 2;
    }
    QCoreApplication::setApplicationName(QString::fromStdString(info.name));
    loadTranslations(app);
    setupFonts();
    setupStyle();
    return o.replay.empty() ? runWindows(app, info, o) : runReplay(info, o);
}

}  // namespace qtfront
