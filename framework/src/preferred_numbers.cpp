#include "fw/preferred_numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/ctl.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/variant.h"
#include "pm/control.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace fw {

Table1<float> Ref_Val("Ref_Val", 0, 200);
Table1<int16_t> Prime_Tbl("Prime_Tbl", 0, 1000);
Table1<float> Rnd_Tbl("Rnd_Tbl", 0, 5000);

namespace {

// R40 with the rounded values of ISO 3; R20, R10 and R5 are every 2nd, 4th
// and 8th value from the first.
constexpr float kR40[40] = {1.00f, 1.06f, 1.12f, 1.18f, 1.25f, 1.32f, 1.40f, 1.50f, 1.60f, 1.70f,
                            1.80f, 1.90f, 2.00f, 2.12f, 2.24f, 2.36f, 2.50f, 2.65f, 2.80f, 3.00f,
                            3.15f, 3.35f, 3.55f, 3.75f, 4.00f, 4.25f, 4.50f, 4.75f, 5.00f, 5.30f,
                            5.60f, 6.00f, 6.30f, 6.70f, 7.10f, 7.50f, 8.00f, 8.50f, 9.00f, 9.50f};
// Lowest decade of the list; from 10^39 on a single is infinite.
constexpr int kFirstDecade = -5, kLastDecade = 39;

// Candidates of a repeated range, and of a range kept out of O_.
constexpr std::size_t kMaxRepeatedCandidates = 1000;
constexpr std::size_t kMaxCandidates = 50001;
// Primes are searched below this.
constexpr int kPrimeSearchEnd = 10000;
constexpr int kMaxPrimeList = 1000;
// The developer labels of Rnd_List.
constexpr int kClearedPickLabels = 150, kShownPicks = 30;

// Clock reading of the last reseed. Reseeding with an unchanged reading would
// restart the sequence and repeat the draw before; the generator goes on
// instead, so two draws in one clock tick still differ.
std::optional<double> g_lastReseed;

void reseedFromClock() {
    const double t = svc::services().now().secondsSinceMidnight();
    if (g_lastReseed && *g_lastReseed == t) return;
    g_lastReseed = t;
    svc::services().randomize(t);
}

// A box with the program's name as its title, then the end.
[[noreturn]] void endWithPlainBox(const std::string& prompt) { endAfterMessage(prompt, svc::kOkOnly, programName()); }

std::string tooManyCandidates(std::size_t limit) { return "Io > " + fw::NumText(limit) + " です。"; }

// Whether Rnd_Pick shows its candidates and picks in O_.
bool pickWritesO() { return !variant().rndPickWritesOOnlyInDebug || Debug_On == -1; }

// The whole numbers from..from + count - 1 appended to the candidates (and
// to O_ when `toO`); more than `limit` candidates end the program.
void appendRange(std::vector<double>& list, double from, int count, std::size_t limit, bool toO) {
    for (int k = 0; k < count; ++k) {
        list.push_back(from + k);
        const int j = static_cast<int>(list.size());
        if (toO) {
            O_(0, 0) = static_cast<float>(j);
            O_(j, 1) = static_cast<float>(from + k);
        }
        if (list.size() > limit) endWithPlainBox(tooManyCandidates(limit));
    }
}

// Whole numbers of a pick (1..hi) as row indexes.
int pickedIndex(int k) { return static_cast<int>(std::clamp(Rnd_Tbl(k), -1.0e6f, 1.0e6f)); }

void showPicksOnDeveloperLabels(int n) {
    for (int i = 0; i <= kClearedPickLabels; ++i)
        if (pm::Control* l = Ctl(names::lblOOF, i)) l->setText("");
    for (int i = 1; i <= std::min(kShownPicks, n); ++i) {
        if (pm::Control* l = Ctl(names::lblOOF, i)) l->setText(NumText(i));
        if (pm::Control* l = Ctl(names::lblOOF, i + kShownPicks)) l->setText(NumText(O_(i, 1)));
    }
}

// The numbers Ref_Num lists for a series R of 5, 10, 20 or 40 and Min < Max.
std::vector<float> preferredNumbers(float R, float Min, float Max) {
    const int step = 40 / static_cast<int>(R);
    const float from = CSng(0.99999999 * Min);
    std::vector<float> list;
    bool done = false;
    for (int b = kFirstDecade; b <= kLastDecade && !done; ++b) {
        for (int j = 0; j < 40 && !done; j += step) {
            const float v = CSng(std::pow(10.0, b) * kR40[j]);
            if (v < from) continue;
            list.push_back(v);
            done = v >= Max;
        }
    }
    return list;
}

}  // namespace

int Ref_Num_Count(float R, float Min, float Max) {
    const bool series = R == 5 || R == 10 || R == 20 || R == 40;
    if (!series || !(Min < Max) || !std::isfinite(Min) || !std::isfinite(Max)) return 0;
    return static_cast<int>(preferredNumbers(R, Min, Max).size());
}

void Ref_Num(float R, float Min, float Max) {
    // A misuse ends the program, or in some programs only the call.
    auto refuse = [](const std::string& prompt) {
        svc::services().msgBox(prompt, svc::kOkOnly, "Sub Ref_Num");
        if (!variant().refNumReturnsOnMisuse) endProgram();
    };
    const bool series = R == 5 || R == 10 || R == 20 || R == 40;
    if (!series) return refuse("R は 5 10 20 40 の何れか  now R =" + NumText(R));
    // Limits that are not numbers would never end the list.
    if (!(Min < Max) || !std::isfinite(Min) || !std::isfinite(Max))
        return refuse("Min =" + NumText(Min) + "   Max =" + NumText(Max));

    const std::vector<float> list = preferredNumbers(R, Min, Max);
    const int count = static_cast<int>(list.size());
    if (count > Ref_Val.upper()) tableIndexMisuse(Ref_Val.name(), count, Ref_Val.lower(), Ref_Val.upper());
    for (int i = 1; i <= count; ++i) Ref_Val(i) = list[static_cast<std::size_t>(i - 1)];
    if (count > 0) Ref_Val(0) = static_cast<float>(count);
}

void Prime_N(int16_t n, int16_t m) {
    for (int i = 1; i <= Prime_Tbl.upper(); ++i) Prime_Tbl(i) = 0;
    const int wanted = std::min(8 * static_cast<int>(n), kMaxPrimeList);
    std::vector<int> list = {1, 2, 3};
    for (int i = 4; i <= kPrimeSearchEnd && static_cast<int>(list.size()) < wanted; ++i) {
        const bool divided = std::any_of(list.begin() + 1, list.end(), [i](int p) { return i % p == 0; });
        if (!divided) list.push_back(i);
    }
    int count = 0;
    for (std::size_t k = 0; k < list.size() && k < kMaxPrimeList && count < n; ++k) {
        if (list[k] < m) continue;
        Prime_Tbl(++count) = static_cast<int16_t>(list[k]);
        Prime_Tbl(0) = static_cast<int16_t>(count);
    }
}

float Rnd_AB(float a, float b) {
    reseedFromClock();
    return CSng(a + (static_cast<double>(b) - a) * svc::services().random());
}

float Rnd_Int(float a, float b) {
    const double c = std::floor(Rnd_AB(a, b) + 0.5);
    return c > b ? b : static_cast<float>(c);
}

void Rnd_Pick(int16_t n, float lo, float hi) {
    reseedFromClock();
    const double d = std::floor(lo), e = std::floor(hi);
    const double span = e - d + 1;
    const bool toO = pickWritesO();
    std::vector<double> list;
    if (span >= n) {
        // Candidates that go to O_ are bound by its rows.
        const std::size_t limit = toO ? static_cast<std::size_t>(O_.lastRow()) : kMaxCandidates;
        if (span > static_cast<double>(limit)) endWithPlainBox(tooManyCandidates(limit));
        appendRange(list, d, static_cast<int>(span), list.max_size(), toO);
    } else {
        // An empty range would be repeated for ever.
        if (!(span >= 1)) {
            Msg_2("lo", lo, "hi", hi, "Sub Rnd_Pick");
            endProgram();
        }
        while (list.size() < static_cast<std::size_t>(n))
            appendRange(list, d, static_cast<int>(span), kMaxRepeatedCandidates, toO);
    }
    for (int k = 1; k <= n; ++k) {
        const float drawn = Rnd_Int(1, static_cast<float>(list.size()));
        const auto i = static_cast<std::size_t>(std::clamp<double>(drawn, 1, static_cast<double>(list.size())));
        Rnd_Tbl(k) = static_cast<float>(list[i - 1]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i - 1));
        if (toO) O_(k, 2) = Rnd_Tbl(k);
    }
}

void Rnd_List(int16_t n, float lo, float hi, int16_t d) {
    Rnd_Pick(n, std::trunc(lo), std::trunc(hi));
    for (int i = 1; i <= n; ++i) {
        Rnd_Tbl(i) = Pround(Rnd_Tbl(i) + svc::services().random(), d);
        O_(i, 1) = Rnd_Tbl(i);
    }
    if (Debug_On != 0) showPicksOnDeveloperLabels(n);
}

void Rnd_Order(int16_t n, int16_t hi, int16_t m) {
    Rnd_Pick(n, 1, hi);
    // The picked rows first, so that every source row is read before any
    // row is written.
    std::vector<std::vector<float>> picked;
    for (int k = 1; k <= n; ++k) {
        std::vector<float> row;
        for (int j = 0; j <= m; ++j) row.push_back(E_(pickedIndex(k), j));
        picked.push_back(std::move(row));
    }
    for (int k = 1; k <= n; ++k)
        for (int j = 0; j <= m; ++j) E_(k, j) = picked[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(j)];
}

void Rnd_N(int16_t Min, int16_t Max) {
    const char* const title = "Sub Rnd_N";
    if (!(N_(0) > 1)) endAfterMessage("N_(0) <= 1", svc::kOkOnly, title);
    // Beyond the table's end the first index read reports the misuse.
    const int count = static_cast<int>(std::min(std::floor(N_(0)), 1.0e6f));
    std::vector<float> values;
    for (int i = 1; i <= count; ++i) values.push_back(N_(i));
    if (std::none_of(values.begin(), values.end(), [&](float v) { return v >= Min; }))
        endAfterMessage("Min < N_(1～N_(0))", svc::kOkOnly, title);
    if (std::none_of(values.begin(), values.end(), [&](float v) { return v <= Max; }))
        endAfterMessage("Max > N_(1～N_(0))", svc::kOkOnly, title);

    std::stable_sort(values.begin(), values.end(), [](float a, float b) {
        if (std::isnan(a) || std::isnan(b)) return !std::isnan(a) && std::isnan(b);
        return a < b;
    });
    for (int i = 1; i <= count; ++i) N_(i) = values[static_cast<std::size_t>(i - 1)];

    std::vector<float> collected;
    for (float v : values) {
        if (v >= Min && v <= Max) collected.push_back(v);
        if (v == Max) break;
    }
    const int c = static_cast<int>(collected.size());
    N_(0) = static_cast<float>(c);
    if (c == 0) return;
    // A random order of the positions 1..c, each once.
    Rnd_Pick(static_cast<int16_t>(c), 1, static_cast<float>(c));
    for (int i = 1; i <= c; ++i) N_(i) = collected[static_cast<std::size_t>(pickedIndex(i) - 1)];
}

void resetPreferredNumbers() {
    Ref_Val.clear();
    Prime_Tbl.clear();
    Rnd_Tbl.clear();
    g_lastReseed.reset();
}

namespace {
// Part of the framework state that resetState brings back.
RESETS_ENTRY("framework", resets::Layer::Framework, &resetState);
}  // namespace

}  // namespace fw
