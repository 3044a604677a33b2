/*
 * Finds the support forces that the two-support solver cannot supply. setLoads and setModel set up
 * the beam, fillSearchTable derives brackets and stop widths from its load, and Min618_1 (3 or 4
 * supports) or Min618_2 (5 or 6) varies the forces until the deflections at the replaced supports
 * are smallest. Trial forces stand in fw::E_ for one evaluation; placeForces then appends the
 * found ones for the final solution and removeForces takes them out again. The steps share nSiten,
 * Min618_Tbl, the load rows and the spans in beam_si, so they must run in that order.
 */
#include "support_search.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "beam_solvers/beam_si.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "pm/page.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace multi_support_girder {

// Number of supports set by setModel, from which the trial functions pick their force positions;
// -1 while no model is set.
int16_t nSiten = -1;
// Rows from 1 on hold a force's lower bound, upper bound and stop width in columns 1 to 3; (1, 0)
// takes the round count. Row 0 takes the outcome: remaining deflection, X1, X2.
fw::Table2<float> Min618_Tbl("Min618_Tbl", 4, 3);

namespace {

constexpr double kLong = 0.6180339, kShort = 0.3819661;
constexpr float kGravity = 9.8f;

void resetSearch() {
    nSiten = -1;
    Min618_Tbl.clear();
}

RESETS_ENTRY("multi_support_girder search", resets::Layer::Programs, &resetSearch);

// The trial forces stand in E_ only for one solver call: appended after the
// window's loads, removed again however the call ends.
class TrialLoads {
public:
    TrialLoads() : count_(fw::Ei_MAX) {}
    // Lowering the count is enough to drop the trial rows; their contents stay and are overwritten
    // by the next add.
    ~TrialLoads() { fw::Ei_MAX = count_; }
    void add(float P, float x) {
        const int row = ++fw::Ei_MAX;
        fw::E_(row, 0) = 1;
        fw::E_(row, 1) = P;
        fw::E_(row, 2) = x;
        fw::E_(row, 3) = 0;
    }

private:
    int16_t count_;
};

float at(double x) { return fw::CSng(x); }

// The round table: seven columns right of its usual place (114, 124, heads
// 117, 128), so that its X values stand 2 mm clear of the frame line at
// 204.26 mm, and
// 3 mm lower (head 10, rows 15), so that its head clears the underlined
// round count at (215, 10), which Moji_XY_M4 sets lower than its other
// lines (text 8.9 to 12.4 mm). The summary lines (usually at y 15, 19, 23)
// stand 4 mm lower for the same count.
constexpr int kColX = 121, kColY = 131, kHeadX = 124, kHeadY = 135;
constexpr double kHeadTop = 13, kFirstRowTop = 18;
constexpr float kSummaryX = 220, kSummaryTop = 19;

bool badRow(int j, const char* title) {
    const float lo = Min618_Tbl(j, 1), hi = Min618_Tbl(j, 2), tol = Min618_Tbl(j, 3);
    // Written as the accepted case, so that a NaN in a bound or the width fails it and is
    // reported.
    if (lo < hi && tol > 0) return false;
    const std::string X = "X" + fw::NumText(j);
    svc::services().msgBox(X + "_min = " + fw::NumText(lo) + "   " + X + "_max = " + fw::NumText(hi) + "   " + X +
                               "_def = " + fw::NumText(tol),
                           svc::kOkOnly | svc::kCritical, title);
    return true;
}

void roundLimitMessage(int rounds, const char* title) {
    svc::services().msgBox("計算回数 = " + fw::NumTextSigned(rounds), svc::kOkOnly, title);
}

// One line of the round table at the page's print position.
void printColumns(int col1, const std::string& a, int col2, const std::string& b) {
    pm::Page* page = fw::PubObj;
    if (!page) return;
    page->tab(col1);
    page->print(a, false);
    page->tab(col2);
    page->print(b, true);
}

}  // namespace

// Puts the beam's own weight in row 0 and the outer load in row 1, both over the whole length. The
// masses in kg/m become N/m: 1000 gives 9800.
void setLoads(float L, float m, float Ix, float Zx, float m2) {
    fw::E_(0, 0) = 2;
    fw::E_(0, 1) = at(kGravity * static_cast<double>(m));
    fw::E_(0, 2) = 0;
    fw::E_(0, 3) = L;
    fw::E_(1, 0) = 2;
    fw::E_(1, 1) = at(kGravity * static_cast<double>(m2));
    fw::E_(1, 2) = 0;
    fw::E_(1, 3) = L;
    fw::Ei_MAX = 1;
    beam_si::Ix24 = Ix;
    beam_si::Zx = Zx;
    beam_si::U15 = L;
}

// Chooses the two supports the solver holds. For 3 they are the middle and right ones, for 4 the
// inner two, for 5 the second and fourth, for 6 the second and fifth. The others are replaced by
// forces. The default branch serves 6, so n has to be checked beforehand.
void setModel(int n, float L) {
    using beam_si::U12, beam_si::U24, beam_si::U45;
    switch (n) {
        case 3: U12 = at(L / 2.0), U24 = at(L / 2.0), U45 = 0; break;
        case 4: U12 = U24 = U45 = at(L / 3.0); break;
        case 5: U12 = at(L / 4.0), U24 = at(L / 2.0), U45 = at(L / 4.0); break;
        default: U12 = at(L / 5.0), U24 = at(3.0 * L / 5.0), U45 = at(L / 5.0); break;
    }
    beam_si::U15 = L;
    nSiten = static_cast<int16_t>(n);
}

float wholeLoad() {
    double W = 0;
    for (int i = 0; i <= fw::Ei_MAX; ++i) {
        const double value = std::fabs(static_cast<double>(fw::E_(i, 1)));
        // Distributed loads are N/m over a length in mm, hence the division: 9800 N/m on 2000 mm
        // counts as 19600 N. Call this before placeForces, or the support forces are added in.
        W += fw::E_(i, 0) == 2 ? value * std::fabs(static_cast<double>(fw::E_(i, 3))) / 1000 : value;
    }
    return at(W);
}

void fillSearchTable() {
    const double W = wholeLoad();
    // The bracket grows with the load up to the fixed limit. Without load both bounds are 0, and
    // badRow then refuses the search.
    const float bound = at(std::min<double>(kForceBound, kBoundPerLoad * W));
    const float tolerance = at(kTolerancePerLoad * W);
    for (int j = 1; j <= 4; ++j) {
        Min618_Tbl(j, 1) = -bound;
        Min618_Tbl(j, 2) = bound;
        Min618_Tbl(j, 3) = tolerance;
    }
}

// The quantity Min618_1 makes small: the deflection left at the replaced ends under force X1. With
// four supports the beam is symmetric, so one X1 acts at both ends.
float FN_Y1o(float X1) {
    using beam_si::Defl_;
    if (nSiten != 3 && nSiten != 4) return 0;
    TrialLoads trial;
    trial.add(X1, 0);
    if (nSiten == 4) trial.add(X1, beam_si::U15);
    beam_si::Trial_15_SI(0);
    return nSiten == 3 ? std::fabs(Defl_(0, 1)) : at(std::fabs(static_cast<double>(Defl_(0, 1)) + Defl_(0, 5)));
}

// The counterpart for two unknown forces, X1 at both ends and X2 at the replaced inner supports.
// The absolute deflections are added, so opposite signs cannot cancel and the sum is 0 only when
// each one is.
float FN_Y2o(float X1, float X2) {
    using beam_si::Defl_;
    TrialLoads trial;
    trial.add(X1, 0);
    trial.add(X1, beam_si::U15);
    double value;
    if (nSiten == 5) {
        trial.add(X2, at(beam_si::U15 / 2.0));
        beam_si::Trial_15_SI(0);
        value = std::fabs(static_cast<double>(Defl_(0, 1))) + std::fabs(static_cast<double>(Defl_(0, 3)));
    } else {
        const float x4 = at(0.4 * beam_si::U15), x6 = at(0.6 * beam_si::U15);
        trial.add(X2, x4);
        trial.add(X2, x6);
        // Taken before the run at x6, which supplies the deflection there as well as those at both
        // ends.
        const double d1 = beam_si::Defl_15_SI(x4);
        beam_si::Trial_15_SI(x6);
        const double d2 = Defl_(0, 0);
        value = std::fabs(static_cast<double>(Defl_(0, 1))) + std::fabs(d1) + std::fabs(d2);
    }
    return at(value + std::fabs(static_cast<double>(Defl_(0, 5))));
}

// Narrows the bracket a to b around the smallest f, evaluating both inner points anew in each
// round. For 0 to 100 they are about 61.8 and 38.2; if f is larger at 61.8, the bracket becomes 0
// to 61.8, otherwise 38.2 to 100. The result is the lower point of the last round.
GoldenResult goldenSection(float a, float b, float e, int roundsBefore, const std::function<float(float)>& f,
                           const char* title, const std::function<void(int, float, float)>& onRound) {
    GoldenResult r{.rounds = roundsBefore};
    float r1 = 0, r2 = 0, q2 = 0;
    do {
        // roundsBefore counts towards the limit, so in Min618_2 it covers the inner rounds of the
        // whole search together.
        if (++r.rounds > kRoundLimit) {
            roundLimitMessage(r.rounds, title);
            return r;
        }
        const float q1 = at(a + kLong * (static_cast<double>(b) - a));
        q2 = at(a + kShort * (static_cast<double>(b) - a));
        r1 = f(q1);
        r2 = f(q2);
        if (r1 > r2) {
            b = q1;
        } else {
            a = q2;
        }
        if (onRound) onRound(r.rounds, q2, r2);
    } while (static_cast<double>(b) - a > e && r1 != r2);
    r.ok = true;
    r.x = q2;
    r.value = r2;
    return r;
}

bool Min618_1() {
    constexpr const char* kTitle = "Sub Min618_1";
    if (badRow(1, kTitle)) return false;
    if (pm::Page* page = fw::PubObj) {
        page->setCurrentY(kHeadTop);
        printColumns(kHeadX, "X", kHeadY, "Y");
        page->setCurrentY(kFirstRowTop);
    }
    const GoldenResult r = goldenSection(Min618_Tbl(1, 1), Min618_Tbl(1, 2), Min618_Tbl(1, 3), 0, FN_Y1o, kTitle,
                                         [](int i, float q2, float r2) {
                                             // The list keeps what the point table holds.
                                             if (fw::V_.contains(i, 2)) {
                                                 fw::V_(0, 0) = static_cast<float>(i);
                                                 fw::V_(i, 1) = q2;
                                                 fw::V_(i, 2) = r2;
                                             }
                                             printColumns(kColX, fw::NumTextSigned(q2), kColY, fw::NumTextSigned(r2));
                                         });
    // A failed search returns before row 0 is written, so the values there are still the earlier
    // ones.
    if (!r.ok) return false;
    Min618_Tbl(1, 0) = static_cast<float>(r.rounds);
    Min618_Tbl(0, 0) = r.value;
    Min618_Tbl(0, 1) = r.x;
    fw::Moji_XY_M4(0.1f, 215, 10, -10, "計算回数" + fw::NumTextSigned(r.rounds));
    return true;
}

// Nests two searches: for each trial X2 the inner one finds the best X1, and the outer one narrows
// X2 by the value reached.
bool Min618_2() {
    constexpr const char* kTitle = "Sub Min618_2";
    if (badRow(1, kTitle) || badRow(2, kTitle)) return false;
    float b = Min618_Tbl(2, 1), c = Min618_Tbl(2, 2);
    const float d = Min618_Tbl(2, 3);
    int rounds = 0;
    GoldenResult inner;
    // The inner search over the whole row-1 bracket at a fixed X2.
    auto innerAt = [&](float X2) {
        inner = goldenSection(
            Min618_Tbl(1, 1), Min618_Tbl(1, 2), Min618_Tbl(1, 3), rounds, [X2](float X1) { return FN_Y2o(X1, X2); },
            kTitle);
        rounds = inner.rounds;
        return inner.ok;
    };
    float g = 0, h = 0, p = 0;
    do {
        const float o = at(b + kLong * (static_cast<double>(c) - b));
        if (!innerAt(o)) return false;
        h = inner.value;
        // The lower point is evaluated last, so inner then holds the X1 that belongs to X2 = p.
        // Swapping the two evaluations would store a pair that does not match.
        p = at(b + kShort * (static_cast<double>(c) - b));
        if (!innerAt(p)) return false;
        g = inner.value;
        if (g < h) {
            c = o;
        } else {
            b = p;
        }
    } while (static_cast<double>(c) - b > d && g != h);
    Min618_Tbl(1, 0) = static_cast<float>(rounds);
    Min618_Tbl(0, 0) = inner.value;
    Min618_Tbl(0, 1) = inner.x;
    Min618_Tbl(0, 2) = p;
    fw::Moji_XY_M4(0.1f, kSummaryX, 10, -10, "計算回数" + fw::NumTextSigned(rounds));
    fw::Moji_XY_M4(0.1f, kSummaryX, kSummaryTop, 10, "Y1o " + fw::NumTextSigned(fw::Pround_Sig(inner.value, 4)));
    fw::Moji_XY_M4(0.1f, kSummaryX, kSummaryTop + 4, 10, "X1  " + fw::NumTextSigned(fw::Pround_Sig(inner.x, 4)));
    fw::Moji_XY_M4(0.1f, kSummaryX, kSummaryTop + 8, 10, "X2  " + fw::NumTextSigned(fw::Pround_Sig(p, 4)));
    return true;
}

// Appends the found forces at the positions the trial functions used; six supports raise Ei_MAX
// from 1 to 5. A second call without removeForces would add them twice.
void placeForces(int n) {
    const float L = beam_si::U15, X1 = Min618_Tbl(0, 1), X2 = Min618_Tbl(0, 2);
    auto add = [](float P, float x) {
        const int row = ++fw::Ei_MAX;
        fw::E_(row, 0) = 1;
        fw::E_(row, 1) = P;
        fw::E_(row, 2) = x;
        fw::E_(row, 3) = 0;
    };
    add(X1, 0);
    if (n >= 4) add(X1, L);
    if (n == 5) add(X2, at(L / 2.0));
    if (n == 6) {
        add(X2, at(0.4 * L));
        add(X2, at(0.6 * L));
    }
}

void removeForces() {
    // Keeps just the two rows of setLoads.
    fw::Ei_MAX = 1;
    beam_si::U15 = beam_si::U12 + beam_si::U24 + beam_si::U45;
    nSiten = -1;
}

// Solves the beam with the forces placed and returns how many deflections it wrote: 1, 2, 3 or 4
// for 3, 4, 5 or 6 supports, ordered from left to right.
int residualDeflections(int n, float out[4]) {
    using beam_si::Defl_;
    const float L = beam_si::U15;
    beam_si::Beam_15_SI(0);
    int k = 0;
    out[k++] = Defl_(0, 1);
    if (n == 5) out[k++] = Defl_(0, 3);
    // Taken now, because the runs at the inner supports below solve the beam again.
    const float right = Defl_(0, 5);
    if (n == 6) {
        for (double f : {0.4, 0.6}) {
            beam_si::Beam_15_SI(at(f * L));
            out[k++] = Defl_(0, 0);
        }
        // Leaves the solver's results at position 0, as for the other support counts.
        beam_si::Beam_15_SI(0);
    }
    if (n >= 4) out[k++] = right;
    return k;
}

}  // namespace multi_support_girder
