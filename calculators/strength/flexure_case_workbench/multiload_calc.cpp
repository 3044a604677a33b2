/*
 * Keeps the shared load list and turns it, with one beam's input, into the table of points and the
 * extremes. The input is copied into the globals of beam_g; a solve for one X leaves its results
 * at index (0, 0) of the beam_g tables, and evaluateBeam moves them from there into R_. E_, R_ and
 * their counts are shared as well, so only one beam is held at a time. checkBeam has to pass
 * before evaluateBeam, which divides by Zx. solveAt sets the model again itself and so does not
 * lean on an earlier evaluation.
 */
#include "multiload_calc.h"

#include <algorithm>
#include <cmath>

#include "beam_solvers/beam_g.h"
#include "beam_solvers/true_extremes_g.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/sorting.h"
#include "fw/tables.h"

namespace flexure_case_workbench {
namespace {

struct Preset {
    const char* caption;
    int kind;
    // Position and range as fractions of the lengths: a*U12 + b*U24 + c*U45.
    float pos12, pos24, pos45;
    float range12, range24, range45;
};

// clang-format off
constexpr Preset kForm4Presets[] = {
    {"集中 U45右端",   kPointLoad,       0, 0, 1,      0, 0, 0},
    {"集中 U45 ｾﾝﾀ",   kPointLoad,       0, 0, 0.5f,   0, 0, 0},
    {"分布 U45 全部",  kDistributedLoad, 0, 0, 0,      0, 0, 1},
    {"分布 U45 部分",  kDistributedLoad, 0, 0, 0.125f, 0, 0, 0.25f},
    {"ﾓ-ﾒﾝﾄ U45右端",  kMomentLoad,      0, 0, 1,      0, 0, 0},
    {"ﾓ-ﾒﾝﾄ U45/2",    kMomentLoad,      0, 0, 0.5f,   0, 0, 0},
};
// The fourth row, with U12 = 400 and U24 = 1000, puts the load at 400 + 0.125 * 1000 = 525 with a
// range of 250, so it ends at 775.
constexpr Preset kForm5Presets[] = {
    {"集中 U24 ｾﾝﾀ",   kPointLoad,       1,     0.5f,   0, 0,    0,     0},
    {"集中 左端",      kPointLoad,       0,     0,      0, 0,    0,     0},
    {"分布 U24 全部",  kDistributedLoad, 1,     0,      0, 0,    1,     0},
    {"分布 U24 部分",  kDistributedLoad, 1,     0.125f, 0, 0,    0.25f, 0},
    {"分布 U12 部分",  kDistributedLoad, 0.25f, 0,      0, 0.5f, 0,     0},
    {"ﾓ-ﾒﾝﾄ U24 ｾﾝﾀ",  kMomentLoad,      1,     0.5f,   0, 0,    0,     0},
    {"ﾓ-ﾒﾝﾄ 左支点",   kMomentLoad,      1,     0,      0, 0,    0,     0},
    {"ﾓ-ﾒﾝﾄ U12/2",    kMomentLoad,      0.5f,  0,      0, 0,    0,     0},
};
// clang-format on

const Preset* presetOf(const MultiLoadTwin& twin, int k) {
    // The bound is twin.presets, not the size of the array: a twin's count must stay equal to the
    // rows of its table (6 and 8), or the index runs past the end.
    if (k < 1 || k > twin.presets) return nullptr;
    return twin.cantilever ? &kForm4Presets[k - 1] : &kForm5Presets[k - 1];
}

// For a cantilever U12 and U24 are forced to 0, so U15 equals U45 whatever the input holds. Zx is
// not handed over: the stresses are worked out in evaluateBeam.
void setModel(const MultiLoadTwin& twin, const BeamInput& in) {
    beam_g::U12 = twin.cantilever ? 0 : in.U12;
    beam_g::U24 = twin.cantilever ? 0 : in.U24;
    beam_g::U45 = in.U45;
    beam_g::U15 = beam_g::U12 + beam_g::U24 + beam_g::U45;
    beam_g::Ix = in.Ix;
    beam_g::YM = in.YM;
}

void solve(const MultiLoadTwin& twin, float X) {
    if (twin.cantilever)
        beam_g::Beam_45(X);
    else
        beam_g::Beam_15(X);
}

std::string valueRefusal(const std::string& name, float v) { return name + " =" + fw::NumTextSigned(v); }

}  // namespace

float beamLength(const MultiLoadTwin& twin, const BeamInput& in) {
    return twin.cantilever ? in.U45 : in.U12 + in.U24 + in.U45;
}

// The longest single part, not the total: 500, 2000 and 800 give 2000 here, but 3300 from
// beamLength.
float deflectionReference(const MultiLoadTwin& twin, const BeamInput& in) {
    return twin.cantilever ? in.U45 : std::max({in.U12, in.U24, in.U45});
}

bool appendLoad(int kind, float value, float position, float range) {
    if (fw::Ei_MAX >= kMaxLoads) return false;
    const int i = ++fw::Ei_MAX;
    fw::E_(i, 0) = static_cast<float>(kind);
    fw::E_(i, 1) = value;
    fw::E_(i, 2) = position;
    fw::E_(i, 3) = kind == kDistributedLoad ? range : 0;
    return true;
}

void deleteLoad(int i) {
    const int last = fw::Ei_MAX;
    if (i < 1 || i > last) return;
    // Going upward reads each row before it is overwritten. With 4 rows and i = 2, row 3 goes to 2
    // and 4 to 3, then row 4 is cleared. For the last row only the clearing happens.
    for (int r = i; r < last; ++r)
        for (int j = 0; j <= 3; ++j) fw::E_(r, j) = fw::E_(r + 1, j);
    for (int j = 0; j <= 3; ++j) fw::E_(last, j) = 0;
    fw::Ei_MAX = static_cast<int16_t>(last - 1);
}

// Sorting can change which load is row 1, and both checkBeam and applyPreset look at the value of
// that row.
void sortLoads() {
    if (fw::Ei_MAX > 1) fw::Sort_E(1, fw::Ei_MAX, 3, 0);
}

bool applyPreset(const MultiLoadTwin& twin, int k, const BeamInput& in) {
    const Preset* p = presetOf(twin, k);
    if (!p) return false;
    // The count is set before row 1 is read, so an empty list takes whatever value row 1 still
    // holds; deleteLoad leaves 0 there, which leads to 1000. Rows from 2 on keep old numbers, but
    // the count hides them and appendLoad writes all four columns anew.
    fw::Ei_MAX = 1;
    const float value = fw::E_(1, 1) != 0 ? fw::E_(1, 1) : 1000.0f;
    fw::E_(1, 0) = static_cast<float>(p->kind);
    fw::E_(1, 1) = value;
    fw::E_(1, 2) = fw::CSng(p->pos12 * in.U12 + p->pos24 * in.U24 + p->pos45 * in.U45);
    fw::E_(1, 3) = fw::CSng(p->range12 * in.U12 + p->range24 * in.U24 + p->range45 * in.U45);
    return true;
}

std::string presetCaption(const MultiLoadTwin& twin, int k) {
    const Preset* p = presetOf(twin, k);
    return p ? p->caption : "";
}

int loadOutside(float L) {
    for (int i = 1; i <= fw::Ei_MAX; ++i) {
        const float kind = fw::E_(i, 0), pos = fw::E_(i, 2);
        const float end = kind == kDistributedLoad ? pos + fw::E_(i, 3) : pos;
        // A load ending exactly at L is still on the beam: with L = 1000, position 800 and range
        // 200 pass, while range 201 returns the row.
        if (pos < 0 || end > L) return i;
    }
    return 0;
}

Refusal checkBeam(const MultiLoadTwin& twin, const BeamInput& in) {
    const char* lengthName = twin.cantilever ? "U45" : "U24";
    const float length = twin.cantilever ? in.U45 : in.U24;
    if (length <= 0) return {true, valueRefusal(lengthName, length)};
    // The overhangs may be 0, unlike U24. When both are negative the message names U12.
    if (!twin.cantilever && (in.U12 < 0 || in.U45 < 0))
        return {true, in.U12 < 0 ? valueRefusal("U12", in.U12) : valueRefusal("U45", in.U45)};
    // Without these the stresses divide by zero and the solvers bend the
    // beam the wrong way; the rows can hold them after an OK or a typed box.
    if (in.Ix <= 0) return {true, valueRefusal("Ix", in.Ix)};
    if (in.Zx <= 0) return {true, valueRefusal("Zx", in.Zx)};
    if (in.YM <= 0) return {true, valueRefusal(twin.cantilever ? "ﾔﾝｸﾞ率" : "弾性係数", in.YM)};
    // The count is tested first, so a value left in row 1 of an empty list does not count as a
    // load.
    if (fw::Ei_MAX == 0 || fw::E_(1, 1) == 0) return {true, "負荷 = 0"};
    if (loadOutside(beamLength(twin, in)))
        return {true, "荷重位置が梁の外になりました\r\r梁の外の荷重を削除するか、梁の長さを直して下さい"};
    return {};
}

bool evaluateBeam(const MultiLoadTwin& twin, const BeamInput& in, Extremes& out) {
    // Cleared before anything can fail: after a refusal the caller finds extremes of 0 and an
    // empty table, not those of the previous beam.
    out = {};
    fw::Ri_MAX = 0;
    setModel(twin, in);
    // The search takes no arguments and works on the beam_g globals, so setModel has to come
    // first.
    const beam_g::TrueExtremes x = twin.cantilever ? beam_g::Mend_45() : beam_g::Mend_15();
    if (!x.ok) {
        solve(twin, 0);  // the solver's own message says why
        return false;
    }
    const double L = beamLength(twin, in);
    for (int n = 0; n <= kSteps; ++n) {
        // Each point from its own n: the last one is L itself.
        const float X = fw::CSng(n * L / kSteps);
        solve(twin, X);
        const int r = ++fw::Ri_MAX;
        const float M = beam_g::Moment_(0, 0);
        fw::R_(r, 1) = X;
        fw::R_(r, 2) = beam_g::Shear_(0, 0);
        fw::R_(r, 3) = M;
        fw::R_(r, 4) = beam_g::Defl_(0, 0);
        fw::R_(r, 5) = beam_g::Slope_(0, 0);
        fw::R_(r, 6) = fw::Pround_Sig(std::fabs(M) / in.Zx, 3);
    }
    // Each minimum is held at or below 0 and each maximum at or above 0. Deflections and slopes
    // are rounded a second time after the significant digits.
    auto sig = [](float v) { return fw::Pround_Sig(v, 3); };
    out.Fmin = std::min(0.0f, sig(x.shearMin));
    out.Fmax = std::max(0.0f, sig(x.shearMax));
    out.Mmin = std::min(0.0f, sig(x.momentMin));
    out.Mmax = std::max(0.0f, sig(x.momentMax));
    out.dmin = fw::Pround(std::min(0.0f, sig(x.deflectionMin)), 2);
    out.dmax = fw::Pround(std::max(0.0f, sig(x.deflectionMax)), 2);
    out.imin = fw::Pround(std::min(0.0f, sig(x.slopeMin)), 4);
    out.imax = fw::Pround(std::max(0.0f, sig(x.slopeMax)), 4);
    // Mmin is not positive, so the larger of -Mmin and Mmax is the greatest magnitude: -1200 and
    // 800 with Zx = 100 give 12. It uses the rounded moments, so it can differ slightly from the
    // stress of a point in R_.
    out.Smax = fw::Pround_Sig(std::max(-out.Mmin, out.Mmax) / in.Zx, 3);
    return true;
}

void solveAt(const MultiLoadTwin& twin, const BeamInput& in, float X) {
    setModel(twin, in);
    solve(twin, X);
}

}  // namespace flexure_case_workbench
