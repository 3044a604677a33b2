#include "svc/headless.h"

#include <unistd.h>
#include <algorithm>
#include <cmath>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "pm/dump.h"
#include "pm/page.h"

namespace svc {

HeadlessServices::HeadlessServices() = default;

HeadlessServices::~HeadlessServices() {
    // Only the folder this object made for itself goes; a chosen dataRoot stays.
    if (!ownDataRoot_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(ownDataRoot_, ec);
    }
}

std::string HeadlessServices::dataFolderLocation() {
    if (!dataRoot.empty()) return dataRoot;
    if (ownDataRoot_.empty()) {
        // One folder per services object: tests never see each other's files.
        static std::atomic<unsigned> made{0};
        std::error_code ec;
        auto tmp = std::filesystem::temp_directory_path(ec);
        if (ec) tmp = "/tmp";
        ownDataRoot_ = (tmp / ("suite-data-" + std::to_string(getpid()) + "-" + std::to_string(++made))).string();
    }
    return ownDataRoot_;
}

int HeadlessServices::msgBox(const std::string& prompt, int style, const std::string& title) {
    ShownBox box{title, prompt, style, kAnswerOk};
    int answer = 0;
    if (onBox) answer = onBox(box);
    if (answer <= 0 && !answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    if (answer <= 0) answer = kAnswerOk;
    // A box with OK only can only be answered OK.
    if ((style & 0x7) == kOkOnly) answer = kAnswerOk;
    box.answer = answer;
    boxes.push_back(box);
    return answer;
}

void HeadlessServices::endProgram() { throw ProgramEnded(); }

DateTime HeadlessServices::now() {
    DateTime t = start;
    double s = start.secondsSinceMidnight() + elapsed_ / 1e6;
    long days = static_cast<long>(std::floor(s / 86400.0));
    s -= days * 86400.0;
    t.hour = static_cast<int>(s / 3600);
    t.minute = static_cast<int>((s - t.hour * 3600) / 60);
    t.second = static_cast<int>(s - t.hour * 3600 - t.minute * 60);
    t.fraction = s - std::floor(s);
    // Day roll-over of the virtual clock (short runs: days, not months).
    for (long d = 0; d < days; ++d) {
        static const int len[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        int ml = len[t.month - 1] + (t.month == 2 && t.year % 4 == 0 && (t.year % 100 != 0 || t.year % 400 == 0));
        if (++t.day > ml) {
            t.day = 1;
            if (++t.month > 12) {
                t.month = 1;
                ++t.year;
            }
        }
    }
    return t;
}

double HeadlessServices::monotonicSeconds() { return elapsed_ / 1e6; }

void HeadlessServices::advance(double seconds) {
    if (!(seconds > 0)) return;
    // Beyond this the microsecond count would overflow (about 31 years).
    constexpr double kLongestStep = 1e9;
    long long target = elapsed_ + std::llround(std::min(seconds, kLongestStep) * 1e6);
    // Fire timers whose ticks fall inside the step, in time order.
    for (;;) {
        pm::Control* next = nullptr;
        long long due = target;
        std::string nextKey;
        for (pm::Page* page : pm::Pages::all()) {
            if (!page->loaded()) continue;
            for (const auto& c : page->controls()) {
                if (c->kind() != pm::ControlKind::Timer) continue;
                // Pages of the same name (programs linked into one test) keep apart.
                std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(page)) + "/" + c->id();
                if (!c->enabled() || c->interval() <= 0) {
                    timerDue_.erase(key);
                    continue;
                }
                auto it = timerDue_.find(key);
                if (it == timerDue_.end() || it->second.load != page->loadCount() ||
                    it->second.starts != c->timerStarts())
                    it = timerDue_
                             .insert_or_assign(key, TimerState{elapsed_ + c->interval() * 1000LL, page->loadCount(),
                                                               c->timerStarts()})
                             .first;
                if (it->second.due <= due && !firing_.count(key)) {
                    due = it->second.due;
                    next = c.get();
                    nextKey = key;
                }
            }
        }
        if (!next) break;
        elapsed_ = std::max(elapsed_, due);
        const long long period = next->interval() * 1000LL;
        timerDue_[nextKey].due = due + period;
        // As on the desktop, a timer does not tick again while its own
        // handler runs (a wait inside the handler).
        firing_.insert(nextKey);
        auto finished = [&] {
            firing_.erase(nextKey);
            // Ticks missed while the handler waited are not made up one by one.
            if (auto it = timerDue_.find(nextKey); it != timerDue_.end() && it->second.due < elapsed_)
                it->second.due = elapsed_ + period;
        };
        try {
            next->page().raise(pm::Event::Timer, next->name(), next->index());
        } catch (...) {
            finished();
            throw;
        }
        finished();
    }
    elapsed_ = target;
}

void HeadlessServices::doEvents() {
    ++rounds_;
    if (onWaitRound) onWaitRound();
}

void HeadlessServices::waitWhile(const std::function<bool()>& condition) {
    ++waits_;
    if (onWaitBegin) onWaitBegin(waits_);
    long long begin = elapsed_;
    while (condition()) {
        doEvents();
        if (!condition()) break;
        if ((elapsed_ - begin) / 1e6 > maxWait)
            throw std::runtime_error("a wait never ended (paused with nothing left to do)");
        advance(tick);
    }
}

bool HeadlessServices::printPage(pm::Page& page) {
    if (printer) return printer(page);
    if (!printerAvailable) {
        msgBox(kNotPrintedText, kNotPrintedStyle, kNotPrintedTitle);
        return false;
    }
    printed.push_back({page.name(), pm::dump(page)});
    return true;
}

std::string HeadlessServices::programFileDate() { return fileDate; }

std::string HeadlessServices::projectFileDate(const std::string&) { return fileDate; }

double HeadlessServices::random() {
    // xorshift64*: the same sequence on every run for a given seed.
    seed_ ^= seed_ >> 12;
    seed_ ^= seed_ << 25;
    seed_ ^= seed_ >> 27;
    unsigned long long r = seed_ * 0x2545F4914F6CDD1DULL;
    return static_cast<double>(r >> 11) / 9007199254740992.0;
}

void HeadlessServices::randomize(double seed) {
    double v = std::fabs(seed) * 1000.0;
    if (!std::isfinite(v)) v = 0;
    v = std::fmod(v, 9.0e18);  // stays a whole number llround can hold
    seed_ = static_cast<unsigned long long>(std::llround(v)) * 0x9E3779B97F4A7C15ULL + 1;
}

ScopedHeadless::ScopedHeadless() : previous_(installed()) { install(&s_); }

ScopedHeadless::~ScopedHeadless() { install(previous_); }

}  // namespace svc
