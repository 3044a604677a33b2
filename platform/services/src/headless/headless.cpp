#include "svc/headless.h"

#include <unistd.h>
#include <algorithm>
#include <cmath>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <limits>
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

pm::Control* HeadlessServices::nextTimer(long long limit, long long& due, std::string& key) {
    pm::Control* next = nullptr;
    due = limit;
    for (pm::Page* page : pm::Pages::all()) {
        if (!page->loaded()) continue;
        for (const auto& c : page->controls()) {
            if (c->kind() != pm::ControlKind::Timer) continue;
            // Pages of the same name (programs linked into one test) keep apart.
            std::string k = std::to_string(reinterpret_cast<std::uintptr_t>(page)) + "/" + c->id();
            if (!c->enabled() || c->interval() <= 0) {
                timerDue_.erase(k);
                continue;
            }
            auto it = timerDue_.find(k);
            if (it == timerDue_.end() || it->second.load != page->loadCount() ||
                it->second.starts != c->timerStarts())
                it = timerDue_
                         .insert_or_assign(
                             k, TimerState{elapsed_ + c->interval() * 1000LL, page->loadCount(), c->timerStarts()})
                         .first;
            TimerState& t = it->second;
            if (t.idle) {
                if (t.idleAt == pm::Pages::changes()) continue;
                // A page changed since: the ticks up to now were no-ops, the
                // next one on its grid fires.
                t.idle = false;
                const long long period = c->interval() * 1000LL;
                if (t.due <= elapsed_) t.due += ((elapsed_ - t.due) / period + 1) * period;
            }
            if (t.due <= due && !firing_.count(k)) {
                due = it->second.due;
                next = c.get();
                key = k;
            }
        }
    }
    return next;
}

void HeadlessServices::advance(double seconds) {
    if (!(seconds > 0)) return;
    // Beyond this the microsecond count would overflow (about 31 years).
    constexpr double kLongestStep = 1e9;
    long long target = elapsed_ + std::llround(std::min(seconds, kLongestStep) * 1e6);
    // Fire timers whose ticks fall inside the step, in time order.
    for (;;) {
        long long due = 0;
        std::string nextKey;
        pm::Control* next = nextTimer(target, due, nextKey);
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
        // Read before the tick: its handler may unload the timer's page.
        const bool skippable = next->idleTicksSkippable();
        const unsigned long long changesBefore = pm::Pages::changes();
        const std::size_t boxesBefore = boxes.size();
        const long waitsBefore = waits_;
        try {
            next->page().raise(pm::Event::Timer, next->name(), next->index());
        } catch (...) {
            finished();
            throw;
        }
        finished();
        // A tick that changed nothing, of a timer that declares its ticks
        // only bring the pages to one state (a hint timer finding its hints
        // hidden), leaves the state its next ones would meet: they are
        // skipped until a page changes, so long waits under it take no
        // time. Any other timer's ticks are all delivered.
        const bool idle = pm::Pages::changes() == changesBefore && boxes.size() == boxesBefore && waits_ == waitsBefore;
        if (idle && skippable)
            if (auto it = timerDue_.find(nextKey); it != timerDue_.end()) {
                it->second.idle = true;
                it->second.idleAt = changesBefore;
            }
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
    const long long begin = elapsed_;
    const long long step = std::max<long long>(1, std::llround(tick * 1e6));
    const long long limit = begin + static_cast<long long>(maxWait * 1e6);
    while (condition()) {
        doEvents();
        if (!condition()) break;
        if (elapsed_ > limit) throw std::runtime_error("a wait never ended (paused with nothing left to do)");
        // Nothing but the clock can change the condition until the next timer
        // tick when no one acts at wait rounds: the rounds before that tick
        // are skipped at once (what a paused wait with no timer running
        // meets is its limit), landing on the same round as stepping would.
        if (!onWaitRound) skipQuietRounds(condition, step, limit);
        advance(tick);
    }
}

void HeadlessServices::skipQuietRounds(const std::function<bool()>& condition, long long step, long long limit) {
    long long due = 0;
    std::string key;
    const long long never = std::numeric_limits<long long>::max() / 2;
    nextTimer(never, due, key);
    // Rounds n = 1, 2, ... stand at elapsed_ + n * step. Quiet are those
    // reached without the timer ticking and not past the limit: the loop
    // itself meets the round of the tick and the first one past the limit.
    const long long start = elapsed_;
    const long long quiet = std::min((due - start - 1) / step, (limit - start) / step);
    if (quiet <= 0) return;
    auto holdsAt = [&](long long n) {
        elapsed_ = start + n * step;
        return condition();
    };
    // The first quiet round whose condition is false (it only turns false
    // as time passes): doubling, then halving.
    long long lo = 0, hi = 1;
    while (hi <= quiet && holdsAt(hi)) {
        lo = hi;
        hi *= 2;
    }
    if (hi > quiet) hi = quiet + 1;
    while (hi - lo > 1) {
        long long mid = lo + (hi - lo) / 2;
        if (holdsAt(mid))
            lo = mid;
        else
            hi = mid;
    }
    // Stand on the round before the first that does not hold (or before the
    // tick, or the limit): the loop's own step reaches it.
    const long long land = hi - 1;
    elapsed_ = start + land * step;
    rounds_ += land;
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
