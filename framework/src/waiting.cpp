#include "fw/waiting.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/pause_button.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/variant.h"
#include "pm/control.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace fw {
namespace {

// A running sequence: the wait level it started at (its own waits begin
// there; events of those waits run one level deeper) and whether a command
// chosen during one of them abandoned it.
struct Sequence {
    int waitLevel = 0;
    bool abandoned = false;
};

std::vector<Sequence> g_sequences;
// Waits serving events now (nested waits count each).
int g_waitLevel = 0;
// The command chosen while a sequence was being abandoned.
std::function<void()> g_next;

// No sequence running, no wait, no command pending. Only between runs (a
// test's start): a running sequence still pops its entry.
void resetWaits() {
    g_sequences.clear();
    g_waitLevel = 0;
    g_next = nullptr;
}
RESETS_ENTRY("framework waits", resets::Layer::Framework, &resetWaits);

struct WaitLevel {
    WaitLevel() { ++g_waitLevel; }
    ~WaitLevel() { --g_waitLevel; }
    WaitLevel(const WaitLevel&) = delete;
    WaitLevel& operator=(const WaitLevel&) = delete;
};

// The sequence a wait starting now belongs to: the innermost one, when it
// started at this level (a wait inside an event of its wait, such as a
// print preview, belongs to that event's command instead). -1: none.
int ownerOfNewWait() {
    if (g_sequences.empty() || g_sequences.back().waitLevel != g_waitLevel) return -1;
    return static_cast<int>(g_sequences.size()) - 1;
}

bool abandoned(int owner) {
    return owner >= 0 && static_cast<std::size_t>(owner) < g_sequences.size() && g_sequences[owner].abandoned;
}

bool anyAbandoned() {
    for (const Sequence& s : g_sequences)
        if (s.abandoned) return true;
    return false;
}

// Runs one sequence on its own record. Returns whether it was abandoned
// (by an unwinding or, rarely, with no wait left to unwind from).
bool runOne(const std::function<void()>& fn) {
    g_sequences.push_back({g_waitLevel, false});
    try {
        fn();
    } catch (const SequenceAbandoned&) {
        g_sequences.pop_back();
        // An enclosing sequence was abandoned with it: unwind to that one.
        if (anyAbandoned()) throw;
        return true;
    } catch (...) {
        g_sequences.pop_back();
        if (g_sequences.empty()) g_next = nullptr;
        throw;
    }
    const bool wasAbandoned = g_sequences.back().abandoned;
    g_sequences.pop_back();
    return wasAbandoned && !anyAbandoned();
}

}  // namespace

void Pause_Chg() {
    const bool older = variant().olderPauseCaptions;
    pm::Control* button = Ctl(names::cmdPause);
    pm::Control* running = Ctl(names::lblPause);
    if (Pause_On == 0) {
        Pause_On = 1;
        if (button) {
            button->setText(older ? "Puase 解除" : "中止解除");
            button->setBackColor(kPauseHeldBack);
        }
        if (running) running->setVisible(false);
    } else {
        Pause_On = 0;
        if (button) {
            button->setText(older ? "Puase" : "中止");
            button->setBackColor(kPauseRunningBack);
        }
        if (running) running->setVisible(true);
    }
}

void Wait_Sec(float s) {
    const int owner = ownerOfNewWait();
    if (abandoned(owner)) throw SequenceAbandoned();
    svc::Services& sv = svc::services();
    // Single-precision seconds as the callers give them, on a clock that
    // does not restart at midnight.
    const double end = sv.monotonicSeconds() + static_cast<double>(s);
    auto holding = [&] {
        if (abandoned(owner)) return false;
        return sv.monotonicSeconds() < end || Pause_On == 1;
    };
    if (!holding()) return;
    {
        WaitLevel level;
        sv.waitWhile(holding);
    }
    if (abandoned(owner)) throw SequenceAbandoned();
}

void Wait_1000(double x, double y) {
    if (x == 0) x = 170;
    if (y == 0) y = 15;
    Moji_XY(-1, static_cast<float>(x), static_cast<float>(y), 12, "Wait 1000");
    Wait_Sec(1000);
}

void Do_Events() {
    WaitLevel level;
    svc::services().doEvents();
}

bool Abandon_Running() {
    bool any = false;
    for (Sequence& s : g_sequences) {
        if (s.waitLevel < g_waitLevel) {
            s.abandoned = true;
            any = true;
        }
    }
    return any;
}

bool Sequence_Running() { return !g_sequences.empty(); }

void Run_Sequence(std::function<void()> fn) {
    if (!g_sequences.empty() && g_sequences.back().waitLevel < g_waitLevel) {
        Abandon_Running();
        g_next = std::move(fn);
        return;
    }
    std::function<void()> current = std::move(fn);
    while (current) {
        if (!runOne(current)) return;
        current = std::exchange(g_next, nullptr);
    }
}

}  // namespace fw
