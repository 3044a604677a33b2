/*
 * Walks up the bearing catalog until a pair lives long enough for the given load. The arguments
 * are checked first; then each step splits the radial load over the two load centres, rates the
 * pair through pair_life and hands it to the report callback. The lives travel in pair_life's
 * shared variables: fillPairTable writes them, so it has to run before both the report and the
 * comparison with Lh_min. BeaT_NG ends at 0 for a pair found and at -1 for refused input or an
 * exhausted catalog.
 */
#include "tapered/pair_search.h"

#include <algorithm>
#include <cmath>

#include "bearings/tapered_roller_catalog.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "svc/services.h"
#include "tapered/pair_life.h"

namespace tapered {

namespace {

using bearings::BeaT_;

constexpr const char* kPairSearchTitle = "Sub c_BeaT2";

// The count stated in cell (0, 0) is capped by the last row held, so a search never reads past the
// table.
int rowCount() { return std::min(static_cast<int>(BeaT_(0, 0)), BeaT_.lastRow()); }

// The first row whose bore is at least `bore`; 0 when none is.
int firstRowWithBore(float bore) {
    const int n = rowCount();
    for (int i = 1; i <= n; ++i)
        if (BeaT_(i, 2) >= bore) return i;
    return 0;
}

// Radial loads of the two bearings by the lever rule about their load
// centres; false when the centres coincide.
bool reactions(int arrangement, float U12, float Fr, float xFr, int i, int j, float& Fr1, float& Fr2) {
    const float T1 = BeaT_(i, 4), a1 = BeaT_(i, 11), T2 = BeaT_(j, 4), a2 = BeaT_(j, 11);
    float w, A;
    if (arrangement == kBackToBack) {
        w = xFr - a1;
        A = U12 - xFr - a2;
    } else {
        w = xFr - T1 + a1;
        A = U12 - xFr - T2 + a2;
    }
    // w and A are the load's distances from the left and right load centres; xFr cancels in their
    // sum. With w 72.9 and A 102.9, a load of 1040 gives Fr1 = 1040 * 102.9 / 175.8 = 608.7 and
    // Fr2 = 431.3.
    if (w + A == 0) return false;
    // A load outside the two centres makes one reaction negative; the rating needs its size alone.
    Fr1 = std::fabs(Fr * A / (w + A));
    Fr2 = std::fabs(Fr * w / (w + A));
    return std::isfinite(Fr1) && std::isfinite(Fr2);
}

void say(const char* prompt) { svc::services().msgBox(prompt, svc::kOkOnly, kPairSearchTitle); }

bool allFinite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

}  // namespace

void showTriedPair(const PairTried&) { showPairTable(); }

void c_BeaT2(int type, int arrangement, float U12, float Fr, float xFr, float Fa, float preload, float Di_1_min,
             float Di_2_min, float n, float Lh_min, const PairReport& report) {
    BeaT_NG = 0;
    if (BeaT_(1, 13) == 0)
        fw::endAfterMessage("d_BeaT_Mkr が連結してない。 Private Sub Form_Load に d_BeaT_Mkr 追記", svc::kOkOnly,
                            kPairSearchTitle);
    if (!(Lh_min > 0) || !std::isfinite(Lh_min)) {
        fw::Msg_1("Lh_min", Lh_min, kPairSearchTitle);
        BeaT_NG = -1;
        return;
    }
    if (!allFinite({U12, xFr, Di_1_min, Di_2_min})) {
        fw::Msg_4("U12", U12, "xFr", xFr, "Di_1_min", Di_1_min, "Di_2_min", Di_2_min, kPairSearchTitle);
        BeaT_NG = -1;
        return;
    }
    // Inputs that Lh_BeaT would refuse at every step: its message once.
    int first = 1, second = 1;
    // Fr stands in for both reactions and row 1 for both bearings, as neither is known yet.
    if (!pairLifeArgumentsOk(Fr, Fr, Fa, preload, n, first, second)) {
        BeaT_NG = -1;
        return;
    }
    if (type != kSameType && type != kDifferentTypes) {
        say("2個のﾍﾞｱﾘﾝｸﾞが異なる組み合わせで計算します");
        type = kDifferentTypes;
    }
    if (arrangement != kBackToBack && arrangement != kFaceToFace) {
        say("軸受配置が指定してありません　背面組み合わせで計算します");
        arrangement = kBackToBack;
    }
    int i = firstRowWithBore(Di_1_min), j = firstRowWithBore(Di_2_min);
    if (i == 0 || j == 0)
        fw::endAfterMessage("Di_1_min = " + fw::NumText(Di_1_min) + "   Di_2_min = " + fw::NumText(Di_2_min),
                            svc::kOkOnly, kPairSearchTitle);
    if (type == kSameType) i = j = std::max(i, j);
    Fr = std::fabs(Fr);

    const int last = rowCount();
    for (int step = 1;; ++step) {
        float Fr1 = 0, Fr2 = 0;
        bool satisfied = false;
        // Without reactions there are no lives to compare, and the first bearing moves on.
        bool firstMoves = true;
        if (reactions(arrangement, U12, Fr, xFr, i, j, Fr1, Fr2) &&
            pairLifeArgumentsOk(Fr1, Fr2, Fa, preload, n, i, j)) {
            fillPairTable(pairLife(arrangement, Fr1, Fr2, Fa, preload, n, i, j), i, j);
            if (report) report({.step = step, .No_1 = i, .No_2 = j});
            // The combined life is the stricter test: lives of 21800 and 126000 h each pass 20000
            // h, but together they give 19419 h.
            satisfied = Lh_Combined != 0 ? Lh_min <= BeaT_Lh_Pair : Lh_min <= BeaT_Lh_1 && Lh_min <= BeaT_Lh_2;
            // The shorter-lived bearing is exchanged next; equal lives move the first.
            firstMoves = !(BeaT_Lh_1 > BeaT_Lh_2);
        }
        if (satisfied) {
            // Printing is switched on for the final report alone and off again after it.
            if (Lh_Print_End == -1) Lh_Print = -1;
            if (report) report({.step = step, .No_1 = i, .No_2 = j, .final = true});
            Lh_Print = 0;
            return;
        }
        if (type == kSameType) {
            ++i;
            ++j;
        } else if (firstMoves) {
            ++i;
        } else {
            ++j;
        }
        // Each failed step advances at least one row, so the loop ends here at the latest, even if
        // the other bearing still has rows left.
        if (i > last || j > last) {
            BeaT_NG = -1;
            say("登録してある呼びの軸受では仕様を満足出来ません");
            return;
        }
    }
}

}  // namespace tapered
