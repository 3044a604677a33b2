/*
 * Solves one beam for whichever edition it is given. prepare runs the edition's checks, fills in
 * defaults and turns the load rows into a Beam of parts; solve then adds each part's effects at X
 * and at the fixed places into the part's load row, stores the rows, sums them into row 0 and,
 * where asked, searches for the extremes. deflectionAt takes the same path silently for a single
 * number. The inputs are globals, and a solve in Mode::Call may change some of them, such as YM.
 */
#include "solver.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/tables.h"
#include "fw/variant.h"
#include "svc/services.h"

namespace beam_core {
namespace {

constexpr int kLastResultRow = Beam::kMaxRows - 1;
// A moment load this close to the free end acts on it.
constexpr double kEndReach = 0.1;
// A moment load is evaluated this far inside a support or the left end.
constexpr double kInside = 0.001;

bool isKind(float typ) { return typ == 1 || typ == 2 || typ == 3; }

// Anything but 1 and 2 comes out as Couple, so isKind has to be tested first, as prepare does.
Kind kindOf(float typ) { return typ == 1 ? Kind::Point : typ == 2 ? Kind::Stretch : Kind::Couple; }

// The row's value in the solver's units: per metre to per mm, moments to mm.
double internalValue(Kind kind, float value) {
    // A stretch of 1500 per metre becomes 1.5 per mm, and a moment of 2 becomes 2000; stored
    // divides moments by 1000 again on the way out.
    switch (kind) {
        case Kind::Point: return value;
        case Kind::Stretch: return value / 1000.0;
        case Kind::Couple: return value * 1000.0;
    }
    return 0;
}

float modulusAfterRule(const ModulusRule& rule, float ym) {
    // Rounding comes before the comparison: 249.96 at 4 digits becomes 250 and is no longer below
    // a bound of 250.
    if (rule.digits > 0) ym = fw::Pround_Sig(ym, rule.digits);
    // NaN is tested by itself because its comparisons are false, so it would slip past both the
    // replacement and the upper limit.
    if (std::isnan(ym) || (rule.onlyZero ? ym == 0 : ym < rule.below)) ym = rule.replacement;
    return ym;
}

// Columns of one row: moment, deflection, slope, reaction (index = column).
struct RowValues {
    double M[6]{}, y[6]{}, th[6]{}, R[6]{};
    double V = 0;
};

// The columns of the result tables each quantity fills; writing, storing and summing all walk
// these lists, so a column missing here stays at 0 after the clearing.
struct Layout {
    std::initializer_list<int> moment, deflection, slope, reaction;
};
// Column 0 is X, 1 the left end, 2 the left support, 3 mid-span, 4 the right support and 5 the
// right end. Deflection leaves out 2 and 4, the supports.
constexpr Layout kTwoSupports{{0, 1, 2, 3, 4, 5}, {0, 1, 3, 5}, {0, 1, 2, 3, 4, 5}, {2, 4}};
// Column 0 is X, 1 the clamp and 2 the free end.
constexpr Layout kCantilever{{0, 1, 2}, {0, 2}, {0, 2}, {1}};

Region twoSupportsRegion(const Beam& beam, float X) {
    // Both supports belong to the span, so X equal to x2 or x4 is evaluated there and not on an
    // overhang.
    return X < beam.x2() ? Region::Left : X <= beam.x4() ? Region::Span : Region::Right;
}

// One part at X on two supports: an overhang takes the value on its support
// side, the span the value right of a load; a couple on a support or the
// left end is taken just inside.
Effect twoSupportsAt(const Beam& beam, const Part& p, float X) {
    const double x2 = beam.x2(), x4 = beam.x4();
    const bool couple = p.kind == Kind::Couple;
    const Region region = twoSupportsRegion(beam, X);
    const Side side = region == Region::Right ? Side::Left : Side::Right;
    double x = X;
    // The shift applies to each couple part, wherever on the beam it acts, and not just to one
    // sitting on this support.
    if (couple && region == Region::Span && X == x2) x = x2 + kInside;
    if (couple && region == Region::Span && X == x4) x = x4 - kInside;
    if (couple && region == Region::Left && X == 0) x = kInside;
    return beam.at(p, x, region, side);
}

// One part at X on the cantilever: the clamp side of a load.
Effect cantileverAt(const Beam& beam, const Part& p, float X) {
    return beam.at(p, p.kind == Kind::Couple && X == 0 ? kInside : X, Region::Right, Side::Left);
}

void addTwoSupports(const Beam& beam, const Part& p, float X, RowValues& r) {
    const double x2 = beam.x2(), x4 = beam.x4(), x5 = beam.length(), L = beam.span();
    const bool couple = p.kind == Kind::Couple;
    const Region region = twoSupportsRegion(beam, X);
    const Effect atX = twoSupportsAt(beam, p, X);
    r.M[0] += atX.M;
    r.y[0] += atX.y;
    r.th[0] += atX.th;
    // Where the shear jumps (a point load, a support) it is the value on one
    // side, never a mix of both: right of X up to the right support, left
    // of X from the right support on (its span side, as on the right
    // overhang the support side).
    r.V += X == x4 && region == Region::Span ? beam.at(p, X, Region::Span, Side::Left).V : atX.V;

    const Effect end1 = beam.at(p, 0, Region::Left, Side::Right);
    // A couple at 0.05 mm counts as acting on the end, one at 0.1 mm does not. With sagging
    // positive, an anticlockwise couple enters with a minus at the left end and a plus at the
    // right end, as in column 5.
    const bool coupleAtEnd1 = couple && p.region == Region::Left && p.a < kEndReach;
    r.M[1] += coupleAtEnd1 ? -p.value : end1.M;
    r.y[1] += end1.y;
    r.th[1] += end1.th;

    // A load within the span puts no moment at a support, so column 2 gets the moment of a left
    // overhang part or of a couple placed exactly on the support.
    const bool coupleOnSupport2 = couple && p.region == Region::Span && p.span.a == 0;
    r.M[2] += p.region == Region::Left ? p.M2 : coupleOnSupport2 ? -p.value : 0;
    r.th[2] += p.th2;

    const Effect mid = beam.at(p, x2 + L / 2, Region::Span, Side::Right);
    r.M[3] += mid.M;
    r.y[3] += mid.y;
    r.th[3] += mid.th;

    const bool coupleOnSupport4 = couple && p.region == Region::Span && p.span.a == L;
    r.M[4] += p.region == Region::Right ? p.M4 : coupleOnSupport4 ? p.value : 0;
    r.th[4] += p.th4;

    const Effect end5 = beam.at(p, x5, Region::Right, Side::Left);
    // The counterpart of coupleAtEnd1: the couple's own value is taken within 0.1 mm of the right
    // end, where end5 may already lie past the couple or on its far side.
    const bool coupleAtEnd5 = couple && p.region == Region::Right && p.a > x5 - kEndReach;
    r.M[5] += coupleAtEnd5 ? p.value : end5.M;
    r.y[5] += end5.y;
    r.th[5] += end5.th;

    r.R[2] += p.R2;
    r.R[4] += p.R4;
}

void addCantilever(const Beam& beam, const Part& p, float X, RowValues& r) {
    const double length = beam.length();
    const bool couple = p.kind == Kind::Couple;
    const Effect atX = cantileverAt(beam, p, X);
    r.M[0] += atX.M;
    r.y[0] += atX.y;
    r.th[0] += atX.th;
    r.V += atX.V;
    r.M[1] += beam.at(p, 0, Region::Right, Side::Left).M;
    const Effect free = beam.at(p, length, Region::Right, Side::Left);
    r.M[2] += couple && p.a > length - kEndReach ? p.value : free.M;
    r.y[2] += free.y;
    r.th[2] += free.th;
    r.R[1] += p.R4;
}

// Every cell +0 with the rows kept: a search calls the solver thousands of
// times, and Table2::clear lets the rows go, to be made anew at the next
// call's first writes.
void zeroKeepingRows(fw::Table2<float>& t) {
    // Reads go through the const reference and just the cells that need it are written. The
    // signbit test catches -0, which compares equal to 0.
    const fw::Table2<float>& read = t;
    for (int i = t.firstRow(); i <= t.lastRow(); ++i)
        for (int j = t.firstCol(); j <= t.lastCol(); ++j)
            if (read(i, j) != 0 || std::signbit(read(i, j))) t(i, j) = 0;
}

void clearResults(const Edition& e, const Model& m) {
    if (e.fillsShear) zeroKeepingRows(m.Shear_);
    zeroKeepingRows(m.Moment_);
    zeroKeepingRows(m.Defl_);
    zeroKeepingRows(m.Slope_);
    zeroKeepingRows(m.React_);
}

// A row as the tables hold it (index = column; V the shear at X).
struct StoredRow {
    float M[6]{}, y[6]{}, th[6]{}, R[6]{};
    float V = 0;
};

StoredRow stored(const Edition& e, const Layout& layout, const RowValues& r) {
    StoredRow s;
    // Moments go from N*mm to N*m (kgf alike) and take the edition's sign: -80000 is stored as -80
    // with a sign of 1 and as 80 with -1.
    for (int j : layout.moment) s.M[j] = fw::CSng(e.momentSign * r.M[j] / 1000);
    for (int j : layout.deflection) s.y[j] = fw::CSng(r.y[j]);
    for (int j : layout.slope) s.th[j] = fw::CSng(r.th[j]);
    for (int j : layout.reaction) s.R[j] = fw::CSng(r.R[j]);
    s.V = fw::CSng(r.V);
    return s;
}

void writeRow(const Edition& e, const Model& m, const Layout& layout, int i, const StoredRow& s) {
    for (int j : layout.moment) m.Moment_(i, j) = s.M[j];
    for (int j : layout.deflection) m.Defl_(i, j) = s.y[j];
    for (int j : layout.slope) m.Slope_(i, j) = s.th[j];
    for (int j : layout.reaction) m.React_(i, j) = s.R[j];
    if (e.fillsShear) m.Shear_(i, 0) = s.V;
}

// Row 0 = the sum of the stored rows first..last (the own weight's row 0
// among them), summed from the rows as stored: reading them back from the
// tables costs more than the sums, and a search solves thousands of times.
void writeTotals(const Edition& e, const Model& m, const Layout& layout, const StoredRow* rows, int first,
                 int last) {
    auto total = [&](fw::Table2<float>& t, std::initializer_list<int> columns, auto cell) {
        for (int j : columns) {
            // The sum is kept in double, but its terms are the single-precision cells, so row 0
            // agrees with adding up the stored rows.
            double sum = 0;
            for (int i = first; i <= last; ++i) sum += cell(rows[i], j);
            // Where the own weight has row 0, its separate values are replaced here and live on in
            // the totals alone.
            t(0, j) = fw::CSng(sum);
        }
    };
    total(m.Moment_, layout.moment, [](const StoredRow& s, int j) { return s.M[j]; });
    total(m.Defl_, layout.deflection, [](const StoredRow& s, int j) { return s.y[j]; });
    total(m.Slope_, layout.slope, [](const StoredRow& s, int j) { return s.th[j]; });
    total(m.React_, layout.reaction, [](const StoredRow& s, int j) { return s.R[j]; });
    if (e.fillsShear) total(m.Shear_, {0}, [](const StoredRow& s, int) { return s.V; });

    const RowZeroRounding& rz = e.rowZero;
    auto round = [&](bool on, fw::Table2<float>& t) {
        if (!on) return;
        // Runs over every column up to lastColumn, including those the layout does not fill, which
        // hold 0 after the clearing.
        for (int j = 0; j <= rz.lastColumn; ++j) t(0, j) = fw::Pround_Sig(t(0, j), 3);
    };
    round(rz.shear && e.fillsShear, m.Shear_);
    round(rz.moment, m.Moment_);
    round(rz.deflection, m.Defl_);
    round(rz.slope, m.Slope_);
    round(rz.reaction, m.React_);
}

}  // namespace

// Works on local copies of modulus and inertia; messages and writes to the globals happen in
// Mode::Call alone. ok is set at the very end, so each early return hands back a beam that must
// not be evaluated.
Prepared prepare(const Edition& e, const Model& m, Mode mode) {
    Prepared out;
    const bool call = mode == Mode::Call;
    const bool two = e.shape == Shape::TwoSupports;
    auto tell = [&](const std::string& prompt, const char* title) {
        if (call) svc::services().msgBox(prompt, svc::kOkOnly, title);
    };

    float mainIx = two ? m.Ix24 : m.Ix45;
    // Ix steps in when the main segment's value is 0 and Ix is positive. The global itself is not
    // changed, and the null test covers models that bind no Ix.
    if (e.mainInertiaFromIx && m.Ix && mainIx == 0 && *m.Ix > 0) mainIx = *m.Ix;
    float ym = m.YM;
    // The raw count is kept for the LoadCount check, while the loops use the clamped lastRow: a
    // count of 40 reads rows up to 30 at most.
    const int count = fw::Ei_MAX;
    // The result tables hold 30 load rows.
    const int lastRow = std::clamp(count, 0, std::min(kLastResultRow, fw::E_.lastRow()));

    for (int k = 0; k < e.checkCount; ++k) {
        switch (e.checks[static_cast<std::size_t>(k)]) {
            case Check::Modulus:
                ym = modulusAfterRule(e.modulus, ym);
                // Written back before the limit is tested, so a refused modulus also stays in the
                // global in its rounded form.
                if (call) m.YM = ym;
                if (e.modulus.limit > 0 && ym > e.modulus.limit) {
                    const std::string prompt = "ﾔﾝｸﾞ率 が " + fw::NumText(ym);
                    if (call && e.modulus.limitEnds) fw::endAfterMessage(prompt, svc::kOkOnly, e.modulusTitle);
                    tell(prompt, e.modulusTitle);
                    return out;
                }
                break;
            case Check::LoadCount:
                if (count <= 0) {
                    if (call) fw::Msg_1("Ei_max", count, e.title);
                    return out;
                }
                break;
            case Check::Length: {
                const float length = two ? m.U24 : m.U45;
                if (length == 0) {
                    if (call) fw::Msg_1(two ? "U24" : "U45", length, e.title);
                    return out;
                }
                break;
            }
            case Check::Inertia:
                if (mainIx == 0) {
                    if (call) fw::Msg_1(e.inertiaName, mainIx, e.title);
                    return out;
                }
                break;
            case Check::AllZero: {
                bool anyLoad = false;
                // Stops at the first value other than 0. With firstLoadRow = 0 the own weight
                // alone is enough to pass.
                for (int i = e.firstLoadRow; i <= lastRow && !anyLoad; ++i) anyLoad = fw::E_(i, 1) != 0;
                if (!anyLoad) {
                    tell("自重を含めて  負荷 = 0", e.title);
                    return out;
                }
                break;
            }
            case Check::TypReport:
                for (int i = 1; i <= lastRow; ++i) {
                    const float typ = fw::E_(i, 0);
                    if (fw::E_(i, 1) != 0 && (typ < 1 || typ > 3))
                        tell(e.typReportPrefix + fw::NumText(i) + ", 0) =" + fw::NumText(typ), e.title);
                }
                break;
        }
    }

    const float length = two ? m.U12 + m.U24 + m.U45 : m.U45;
    if (call) {
        // These writes come after all checks, so a refused call changes neither Ei_MAX, U15 nor
        // row 0 of the loads.
        if (e.capsLoadCount && fw::Ei_MAX > kLastResultRow) fw::Ei_MAX = kLastResultRow;
        if (two && m.U15) *m.U15 = length;
        if (e.firstLoadRow == 0) {
            fw::E_(0, 2) = 0;
            fw::E_(0, 3) = length;
        }
    }

    auto segment = [&](float ix) {
        // An overhang inertia of 0.05 is replaced by the main one when the bound is 0.1, but is
        // kept where just 0 is replaced.
        return (e.segmentDefaultOnlyZero ? ix == 0 : ix < e.segmentDefaultBelow) ? mainIx : ix;
    };
    // The cast comes first so that the whole product is formed in double.
    auto stiffness = [&](float ix) { return static_cast<double>(ym) * 10000.0 * ix; };
    out.beam = two ? Beam::twoSupports(m.U12, m.U24, length, stiffness(segment(m.Ix12)), stiffness(mainIx),
                                       stiffness(segment(m.Ix45)))
                   : Beam::cantilever(length, stiffness(mainIx));

    for (int i = e.firstLoadRow; i <= lastRow; ++i) {
        const float typ = fw::E_(i, 0);
        if (!isKind(typ)) {
            if (!e.unknownTypMessage) continue;
            // The beam still counts as prepared: the rows before this one are already in it, and
            // solve stores them before it reports the stop.
            out.stopRow = i;
            break;
        }
        // Position and length of row 0 come from the beam itself and not from the load table,
        // because Mode::Silent does not write them there.
        const bool ownWeight = i == 0;
        const Kind kind = kindOf(typ);
        out.beam.add({i, kind, internalValue(kind, fw::E_(i, 1)), ownWeight ? 0.0 : fw::E_(i, 2),
                      ownWeight ? static_cast<double>(length) : fw::E_(i, 3)});
    }
    out.lastRow = lastRow;
    out.ok = true;
    return out;
}

// Returns false in two cases. A refused check leaves the tables as they were; a row of no kind
// leaves them cleared, with the rows before it written and no totals in row 0.
bool solve(const Edition& e, const Model& m, float X, Scope scope) {
    const Prepared p = prepare(e, m, Mode::Call);
    if (!p.ok) return false;
    clearResults(e, m);

    const bool two = e.shape == Shape::TwoSupports;
    const Layout& layout = two ? kTwoSupports : kCantilever;
    // Indexed by load row, not by part: a stretch split at a support gives several parts that add
    // up in the same entry.
    RowValues rows[Beam::kMaxRows];
    for (const Part& part : p.beam) {
        if (two)
            addTwoSupports(p.beam, part, X, rows[part.row]);
        else
            addCantilever(p.beam, part, X, rows[part.row]);
    }
    // A stop at row 5 keeps the rows up to 4.
    const int last = p.stopRow >= 0 ? p.stopRow - 1 : p.lastRow;
    StoredRow kept[Beam::kMaxRows];
    for (int i = e.firstLoadRow; i <= last; ++i) {
        kept[i] = stored(e, layout, rows[i]);
        writeRow(e, m, layout, i, kept[i]);
    }
    if (p.stopRow >= 0) {
        svc::services().msgBox(e.unknownTypMessage, svc::kOkOnly, fw::programName());
        return false;
    }
    writeTotals(e, m, layout, kept, e.firstLoadRow, last);

    if (e.findsExtremes && scope == Scope::Full) {
        // The larger size of the two extremes is kept without its sign: moments of 900000 and
        // -1234500 N*mm give 1234.5, rounded to 1230.
        const Extremes x = extremesOf(p.beam);
        *m.Moment_max = fw::Pround_Sig(std::max(std::fabs(x.momentMax), std::fabs(x.momentMin)) / 1000, 3);
        *m.Defl_max = fw::Pround_Sig(std::max(std::fabs(x.deflectionMax), std::fabs(x.deflectionMin)), 3);
    }
    return true;
}

// Gives the figure solve would put in Defl_(0, 0), without touching the tables or showing a
// message. NaN marks the cases in which solve returns false, so callers have to test for it.
float deflectionAt(const Edition& e, const Model& m, float X) {
    const Prepared p = prepare(e, m, Mode::Silent);
    if (!p.ok || p.stopRow >= 0) return NAN;
    const bool two = e.shape == Shape::TwoSupports;
    double rows[Beam::kMaxRows]{};
    for (const Part& part : p.beam) rows[part.row] += (two ? twoSupportsAt(p.beam, part, X) : cantileverAt(p.beam, part, X)).y;
    // Summed as writeTotals sums the stored rows.
    double sum = 0;
    // Each row is narrowed to single precision before it is added, as stored does; summing the
    // doubles directly could differ in the last digits.
    for (int i = e.firstLoadRow; i <= p.lastRow; ++i) sum += fw::CSng(rows[i]);
    const float total = fw::CSng(sum);
    return e.rowZero.deflection ? fw::Pround_Sig(total, 3) : total;
}

}  // namespace beam_core
