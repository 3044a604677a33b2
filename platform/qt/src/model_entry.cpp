#include "model_entry.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <exception>

#include "page_window.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace qtfront {

namespace {

struct EntryState {
    bool ending = false;
    std::string error;
    std::exception_ptr deferred;  // waiting for the innermost event frame
    int frames = 0;               // event frames running now
};

EntryState& state() {
    static EntryState s;
    return s;
}

void endApplication() {
    state().ending = true;
    PageWindow::closeAll();
    QApplication::quit();
}

void fail(const std::string& what) {
    EntryState& s = state();
    if (s.ending) return;  // reported once; later failures are echoes of the first
    s.error = what;
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), what.c_str());
    s.ending = true;  // no model code runs while the box is up
    QMessageBox::critical(
        nullptr, QCoreApplication::applicationName(),
        QString::fromUtf8("プログラムの 実行中に エラーが 発生しました。\n") + QString::fromStdString(what));
    endApplication();
}

}  // namespace

void enterModel(const std::function<void()>& body) noexcept {
    EntryState& s = state();
    if (s.ending) return;
    try {
        // Controls of a page the body unloads stay readable until it returns.
        pm::EventScope scope;
        body();
    } catch (const svc::ProgramEnded&) {
        endApplication();
    } catch (...) {
        if (s.frames > 0) {
            // A wait or box of the program is running events underneath: it
            // rethrows this in the program's own frames.
            if (!s.deferred) s.deferred = std::current_exception();
        } else {
            try {
                throw;
            } catch (const std::exception& e) {
                fail(e.what());
            } catch (...) {
                fail("unknown error");
            }
        }
    }
    if (!s.ending) PageWindow::syncFocusAll();
}

bool programEnding() { return state().ending; }

const std::string& programError() { return state().error; }

EventFrame::EventFrame() { ++state().frames; }

EventFrame::~EventFrame() { --state().frames; }

void EventFrame::rethrow() {
    EntryState& s = state();
    if (s.deferred) {
        std::exception_ptr e = s.deferred;
        s.deferred = nullptr;
        std::rethrow_exception(e);
    }
    if (s.ending) throw svc::ProgramEnded();
}

void resetProgramState() { state() = EntryState{}; }

namespace {
RESETS_ENTRY("qt front end", resets::Layer::FrontEnd, &resetProgramState);
}  // namespace

}  // namespace qtfront
