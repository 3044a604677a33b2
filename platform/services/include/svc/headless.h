#pragma once
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "svc/services.h"

namespace pm {
class Control;
}

namespace svc {

// A message box as it was shown, with the answer it got.
struct ShownBox {
    std::string title;
    std::string prompt;
    int style = 0;
    int answer = kAnswerOk;
};

// A printed page: the page's dump at the moment of printing.
struct PrintedPage {
    std::string pageName;
    std::string dump;
};

// Services without a screen: boxes answered from a queue (default OK) and
// recorded, a virtual clock that waits instantly, printing recorded, fixed
// dates so every run gives the same pages.
class HeadlessServices : public Services {
public:
    HeadlessServices();
    ~HeadlessServices() override;
    HeadlessServices(const HeadlessServices&) = delete;
    HeadlessServices& operator=(const HeadlessServices&) = delete;

    int msgBox(const std::string& prompt, int style, const std::string& title) override;
    [[noreturn]] void endProgram() override;
    DateTime now() override;
    double monotonicSeconds() override;
    void doEvents() override;
    void waitWhile(const std::function<bool()>& condition) override;
    bool printPage(pm::Page& page) override;
    std::string programFileDate() override;
    std::string projectFileDate(const std::string& fileName) override;
    double random() override;
    void randomize(double seed) override;

    // ---- test controls ----
    std::deque<int> answers;      // next answers of message boxes (empty: OK)
    std::vector<ShownBox> boxes;  // every box shown
    std::vector<PrintedPage> printed;
    bool printerAvailable = true;               // false: printing tells the user and fails
    DateTime start{2026, 12, 16, 10, 0, 0, 0};  // the clock at start
    std::string fileDate = "2026/12/01 09:30:00";
    double tick = 0.05;  // seconds one wait round lasts on the virtual clock
    // Called at every wait round (before the clock advances): the replay
    // driver and tests act here, inside a running wait.
    std::function<void()> onWaitRound;
    // Called when a wait begins, with the number of waits so far (1 = first).
    std::function<void(long)> onWaitBegin;
    // Replaces the recording printer (the replay driver writes PDFs with it).
    std::function<bool(pm::Page&)> printer;
    double maxWait = 1.0e6;  // virtual seconds a single wait may last before it is called stuck
    // Called when a box is about to be shown; may return an answer (>0)
    // taken instead of the queue.
    std::function<int(const ShownBox&)> onBox;
    // The data folder (dataFolder()); empty: a folder of this object's own
    // in the temporary folder, removed with the object. The replay driver
    // puts it under its output folder. Never the user's.
    std::string dataRoot;

    void advance(double seconds);  // moves the virtual clock, firing timers
    double elapsed() const { return elapsed_ / 1e6; }
    long waitRounds() const { return rounds_; }
    long waits() const { return waits_; }

protected:
    std::string dataFolderLocation() override;

    // The running timer due first (before limit), scheduling timers met for
    // the first time; null when none is due by then.
    pm::Control* nextTimer(long long limit, long long& due, std::string& key);
    void skipQuietRounds(const std::function<bool()>& condition, long long step, long long limit);

private:
    std::string ownDataRoot_;  // the temporary folder made for dataRoot ""
    long long elapsed_ = 0;    // microseconds: exact, so ticks and timers never drift
    long rounds_ = 0;
    long waits_ = 0;
    // Next tick of each running timer (by page and control), with the load
    // of its page and the restart count it was scheduled for: a timer
    // rebuilt by a new Load, re-enabled or given a new interval counts anew.
    struct TimerState {
        long long due = 0;
        unsigned load = 0;
        unsigned starts = 0;
        // Its last tick changed nothing on any page, which stood at this
        // count of changes (Pages::changes) since, and the timer declares
        // such ticks skippable: they are no-ops until something else
        // changes a page, and are not fired.
        bool idle = false;
        unsigned long long idleAt = 0;
    };
    std::map<std::string, TimerState> timerDue_;
    std::set<std::string> firing_;  // timers whose handler runs: not fired again inside it
    unsigned long long seed_ = 0x2545F4914F6CDD1DULL;
};

// Installs a fresh HeadlessServices for the life of the object (tests).
class ScopedHeadless {
public:
    ScopedHeadless();
    ~ScopedHeadless();
    HeadlessServices& operator*() { return s_; }
    HeadlessServices* operator->() { return &s_; }

private:
    HeadlessServices s_;
    Services* previous_;
};

}  // namespace svc
