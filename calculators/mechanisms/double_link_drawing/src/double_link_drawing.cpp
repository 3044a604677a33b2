/*
 * Draws the design held in double_link::DL as a sketch, as levers or as a motion study.
 * gDuble_Link turns the page position into model coordinates, computes the two end positions once
 * and hands both to the chosen mode, then publishes the points for other code. The motion study
 * also fills the shared result table, and its order matters: rows first, then column settings that
 * depend on the row count, then the listing, and the labels last.
 */
#include "double_link_drawing/double_link_drawing.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/arcs.h"
#include "drawing/clear_leader.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/page_mapping.h"
#include "drawing/texts.h"
#include "fw/exponent_form.h"
#include "fw/form.h"
#include "fw/geometry.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/pens.h"
#include "fw/print_columns.h"
#include "fw/result_lister.h"
#include "fw/rounding.h"
#include "fw/shown_number.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/trig.h"
#include "lever_drawings/lever_drawings.h"
#include "pm/page.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace double_link_drawing {

std::array<float, 7> DL_X{}, DL_Y{};
float DL_Ao15 = 0;

namespace {

using double_link::Placement;
using double_link::Point;
using double_link::Position;

// Returns the published points to their start values; the entry below registers it with the module
// resets.
void resetPoints() {
    DL_X = {};
    DL_Y = {};
    DL_Ao15 = 0;
}
RESETS_ENTRY("double_link_drawing", resets::Layer::Modules, &resetPoints);

constexpr const char* kTitle = "Sub gDuble_Link";

using fw::pens::kRed, fw::pens::kGreen, fw::pens::kBlue, fw::pens::kYellow, fw::pens::kBlack;

void line(float typ, Point a, Point b) { drawing::Gi(typ, a.x, a.y, b.x, b.y); }
// Leader lengths are model millimetres while a model millimetre is no more
// than a page one; on a design drawn larger than full size (an arm of a few
// millimetres) they are page millimetres, or the leaders would run off the
// page.
// A length to three decimals; one below a millimetre to three significant
// digits, so a lever of a fraction of a millimetre does not read 0.
float lengthShown(float v) { return std::fabs(v) >= 1 ? fw::Pround(v, 3) : fw::Pround_Sig(v, 3); }

// At Ko 5 a length of 7 stays 7. At Ko 0.5 it becomes 3.5 model millimetres, which is again 7 on
// the page.
float leaderLength(float length) { return length * std::fmin(1.0f, drawing::Ko); }

void leader(float typ, Point p, float length, const std::string& text) {
    drawing::gLeader(typ, p.x, p.y, leaderLength(length), text);
}

// A point label set off what is drawn before it (drawing::gLeaderClear).
void pointLabel(float typ, Point p, float length, const std::string& text,
                const std::optional<drawing::PageRect>& keepOff) {
    drawing::gLeaderClear(typ, p.x, p.y, leaderLength(length), text, keepOff);
}
void lever(float typ, Point hub, float hubR, Point eye, float eyeR) {
    lever_drawings::gLever10(typ, hub.x, hub.y, hubR, eye.x, eye.y, eyeR);
}
// The point at fraction t of the way from a to b: 0 gives a, 1 gives b.
Point between(Point a, Point b, float t) { return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; }
float angle(Point a, Point b) { return static_cast<float>(fw::Angle_2P(a.x, a.y, b.x, b.y)); }

// The notices of an unusual design: each says so, and the drawing goes on.
void notices(const double_link::Record& d) {
    auto ask = [](const std::string& text) { svc::services().msgBox(text, svc::kOkOnly, kTitle); };
    // The check of R2 comes first so that the ratio is never taken with a zero divisor.
    if (d.R2 > 0 && d.R1 / d.R2 > 2)
        ask("R1 / R2 が " + fw::NumTextSigned(fw::Pround_Sig(d.R1 / d.R2, 3)) + " です  OKですか");
    if (d.A1 > 120) ask("A1 が " + fw::NumTextSigned(d.A1) + " です  OKですか");
    if (d.A2 > 220) ask("A2 が " + fw::NumTextSigned(d.A2) + " です  OKですか");
}

// Both end positions: (3), (4) at the start and (5), (6) at the end of the swing.
struct Ends {
    // Indexed by point number, so p[0] is unused.
    Point p[7];
    float t = 0;  // the follower's start direction
};

// Solves the linkage at swing 0 and at swing A1. Both poses share one Placement, so (1) and (2)
// are common to them.
Ends ends(const double_link::Record& d, const Placement& at) {
    Ends e;
    e.p[1] = at.p1;
    e.p[2] = at.p2;
    const Position start = double_link::positionAt(d, at, 0);
    const Position end = double_link::positionAt(d, at, d.A1);
    e.p[3] = start.Pd;
    e.p[4] = start.T;
    e.p[5] = end.Pd;
    e.p[6] = end.T;
    e.t = angle(at.p2, e.p[4]);
    return e;
}

// The arcs take a start direction and a swept angle. With Dir 180, A213 9.676 and A1 90 the drive
// arc runs from 9.676 to 99.676.
void pivotLineAndArcs(const double_link::Record& d, const Placement& at, const Ends& e) {
    drawing::Gi(8.0001f, e.p[1].x, e.p[1].y, e.p[2].x, e.p[2].y);
    drawing::Gc(kRed, e.p[1].x, e.p[1].y, d.R1, at.u, d.A1);
    drawing::Gc(kBlue, e.p[2].x, e.p[2].y, d.R2, e.t, d.A2);
}

void sketch(const double_link::Record& d, const Placement& at, const Ends& e) {
    pivotLineAndArcs(d, at, e);
    const Point* p = e.p;
    // Two drive arms, two follower arms and two rods, as pairs of point numbers. The first pair
    // has to name its type, because the list takes its element type from it.
    for (auto [a, b] : {std::pair{1, 3}, {1, 5}, {2, 4}, {2, 6}, {3, 4}, {5, 6}}) line(kBlack, p[a], p[b]);
}

void levers(const double_link::Record& d, const Placement& at, const Ends& e) {
    const Point* p = e.p;
    const float Ko = drawing::Ko;
    pivotLineAndArcs(d, at, e);
    // Pivot ends get twice the radius of the joints. For R2 300, h is 12, so the pivots are drawn
    // with 24.
    lever(-0.9001f, p[1], 2 * at.h, p[3], at.h);
    lever(-0.9001f, p[1], 2 * at.h, p[5], at.h);
    lever(-0.0091f, p[2], 2 * at.h, p[4], at.h);
    lever(-0.0091f, p[2], 2 * at.h, p[6], at.h);
    lever(-0.0001f, p[3], at.h, p[4], at.h);
    lever(-0.0001f, p[5], at.h, p[6], at.h);
    leader(1.0001f, between(p[5], p[6], 0.6f), 2, "Lc");
    // A point at distance r from c in the direction of 60 degrees, used to set names beside arcs.
    auto at60 = [](Point c, float r) {
        return Point{c.x + r * static_cast<float>(fw::CosD(60)), c.y + r * static_cast<float>(fw::SinD(60))};
    };
    // Adding Ko puts the names one page millimetre outside the swing arcs at any scale.
    const Point drive = at60(p[1], d.R1 + Ko), follower = at60(p[2], d.R2 + Ko);
    drawing::gMoji(kRed, drive.x, drive.y, "駆動側");
    drawing::gMoji(kBlue, follower.x, follower.y, "従動側");
    leader(3.0001f, between(p[1], p[5], 0.6f), 3, "R1");
    leader(3.0001f, between(p[2], p[4], 0.2f), 4, "R2");
    // 7 * Ko keeps this angle arc at 7 page millimetres whatever the size of the design.
    drawing::Gc(5.0001f, p[1].x, p[1].y, 7 * Ko, at.u, d.A1);
    const Point a1 = at60(p[1], 8 * Ko);
    drawing::gMoji(kBlack, a1.x, a1.y, "A1");
    drawing::Gc(5.0001f, p[2].x, p[2].y, 7 * Ko, e.t, d.A2);
    const Point a2{p[2].x + 2.5f * Ko * static_cast<float>(fw::CosD(30)),
                   p[2].y + 2.5f * Ko * static_cast<float>(fw::SinD(30))};
    drawing::gMoji(kBlack, a2.x, a2.y, "A2");
    drawing::Gc(6.0001f, p[4].x, p[4].y, 8, angle(p[4], p[3]), 30);
    drawing::gMoji(kBlack, p[4].x - 22, p[4].y, "ﾘﾝｸ角 min");
}

// Needs the final fw::Ri_MAX, since the row rules and the last row's colour use it, so it must run
// after the rows are stored.
void tableColumns() {
    // Columns count from 1; the empty first entry keeps index and column number equal.
    static constexpr fw::PrintColumn kColumns[] = {
        {}, {{"揺動角"}, 1, 7}, {{"A178"}, 1, 8}, {{"A289"}, 1, 8}, {{"A287"}, 1, 8}};
    for (int j = 1; j <= 4; ++j) fw::setPrintColumn(j, kColumns[j]);
    // True for rows 4, 9, 14 and 19 of a 20-row table.
    fw::setRowRules(1, fw::Ri_MAX, [](int r) { return (r + 1) % 5 == 0; });
    fw::Row_Color(1) = 1;
    fw::Row_Color(fw::Ri_MAX) = 1;
    fw::nInp_M = 4;
}

// Writes five lines at y 15, 21, 26, 31 and 36. Lengths go through lengthShown so that tiny
// designs stay readable, while ratios and the angle do not depend on size.
void textBlock(const double_link::Record& d) {
    float y = kTextY;
    fw::Moji_XY_M4(3, kTextX, y, -11, "Lc / R2 = " + fw::ShownNumberSigned(d.Lc / d.R2, 3));
    y += 6;
    fw::Moji_XY_M4(0, kTextX, y, -10, "R1　 = " + fw::NumTextSigned(lengthShown(d.R1)));
    y += 5;
    fw::Moji_XY_M4(0, kTextX, y, -10, "Lc   = " + fw::NumTextSigned(lengthShown(d.Lc)));
    y += 5;
    fw::Moji_XY_M4(0, kTextX, y, -10, "A213 = " + fw::ShownNumberSigned(d.A213, 3) + " (deg)");
    y += 5;
    fw::Moji_XY_M4(1, kTextX, y, -10, "R1 / R2 = " + fw::ShownNumberSigned(d.R1 / d.R2, 3));
}

void motionStudy(const double_link::Record& d, const Placement& at, const Ends& e,
                 const std::optional<drawing::PageRect>& notes) {
    const Point* p = e.p;
    const std::vector<Position> rows = double_link::motionStudy(d, at);
    // Starts the table afresh; the loop then raises the count with each row stored, so it ends at
    // the number of rows.
    fw::Ri_MAX = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Position& r = rows[k];
        const int i = static_cast<int>(k) + 1;
        // Arms are drawn for odd rows only, which halves the lines. The last of 20 rows is even,
        // but its arms are drawn with the end positions below.
        if (i % 2 == 1) {
            line(kGreen, at.p1, r.Pd);
            line(2.0901f, r.T, at.p2);
        }
        // Drawn for each row, so the ends of these extensions trace the path of Q.
        line(kYellow, r.T, r.Q);
        fw::R_(i, 1) = r.s;
        fw::R_(i, 2) = r.A178;
        fw::R_(i, 3) = r.A289;
        fw::R_(i, 4) = r.A287;
        fw::Ri_MAX = static_cast<int16_t>(i);
    }
    fw::Moji_XY_M4(0, 90, 170, -10, "(9) は (7)(8) の 延長線");
    textBlock(d);
    // Three decimals, or three significant digits for pivots less than a
    // millimetre apart (an arm of 0.0001 mm), which would read 0.
    const auto spanDecimals = static_cast<int16_t>(fw::DecimalsToKeep(std::fabs(p[2].x - p[1].x), 3, 3));
    drawing::gSunpo(1.0001f, p[1].x, p[1].y, p[2].x, p[2].y, p[1].y, -2, "", spanDecimals);
    tableColumns();
    // The end positions over the construction.
    line(kRed, p[1], p[3]);
    line(kRed, p[1], p[5]);
    drawing::Gc(kRed, p[1].x, p[1].y, d.R1, at.u, d.A1);
    line(kBlue, p[2], p[4]);
    line(kBlue, p[2], p[6]);
    drawing::Gc(kBlue, p[2].x, p[2].y, d.R2, e.t, d.A2);
    lever(-0.9001f, p[1], 2 * at.h, p[3], at.h);
    lever(-0.9001f, p[1], 2 * at.h, p[5], at.h);
    lever(-0.0091f, p[2], 2 * at.h, p[4], at.h);
    lever(-0.0091f, p[2], 2 * at.h, p[6], at.h);
    lever(0.0001f, p[3], at.h, p[4], at.h);
    lever(0.0001f, p[5], at.h, p[6], at.h);
    line(kBlack, p[5], p[6]);
    line(kBlack, p[3], p[4]);
    // The table before the labels, so that they keep off its rules and texts.
    listAngles();
    // The labels last, each set off what is drawn before it.
    const Position& seventh = rows[6];
    pointLabel(1.0001f, between(p[5], p[6], 0.5f), 3, "Lc", notes);
    pointLabel(3.0001f, p[1], 7, "(1)", notes);
    pointLabel(3.0001f, p[2], 7, "(2)", notes);
    pointLabel(1.0001f, p[3], 5, "(3)", notes);
    pointLabel(3.0001f, p[4], 5, "(4)", notes);
    pointLabel(2.0001f, p[5], 5, "(5)", notes);
    pointLabel(1.0001f, p[6], 5, "(6)", notes);
    pointLabel(1.0001f, seventh.Pd, 5, "(7)", notes);
    pointLabel(1.0001f, seventh.T, 5, "(8)", notes);
    pointLabel(1.0001f, seventh.Q, 5, "(9)", notes);
    pointLabel(3.0001f, between(p[1], p[5], 0.3f), 7, "R1", notes);
    pointLabel(3.0001f, between(p[2], p[4], 0.6f), 7, "R2", notes);
}

}  // namespace

void gDuble_Link(int mode, float X, float Y, float Dir, std::optional<drawing::PageRect> notes) {
    const double_link::Record& d = double_link::DL;
    // R1 tells whether there is a design, not OK: a refused calculation clears OK but keeps the
    // earlier design, which can still be drawn.
    if (d.R1 == 0) {
        fw::Msg_1("Duble_linkの計算がされていません。\r\rDuble_linkの計算後 gDuble_Linkをお使い下さい。", d.R1, kTitle);
        return;
    }
    if (mode != kLevers && mode != kMotionStudy) mode = kSketch;
    notices(d);
    // A scale of 0 would collapse the page position to the origin and make the leader lengths 0.
    if (drawing::Ko == 0) drawing::Ko = 1;
    const float Ko = drawing::Ko;
    // Page millimetres times Ko give model millimetres: page (140, 50) at Ko 5 puts (2) at (700,
    // 250).
    const Placement at = double_link::place(d, X * Ko, Y * Ko, Dir);
    const Ends e = ends(d, at);
    switch (mode) {
        case kLevers: levers(d, at, e); break;
        case kMotionStudy: motionStudy(d, at, e, notes); break;
        default: sketch(d, at, e); break;
    }
    // Reached only after a drawing, so the early return above leaves the earlier points in place.
    for (int k = 1; k <= 6; ++k) {
        DL_X[k] = e.p[k].x;
        DL_Y[k] = e.p[k].y;
    }
    DL_Ao15 = angle(e.p[1], e.p[5]);
}

// Lists whatever the shared result table holds, so the rows and column settings must have been
// stored before.
void listAngles() {
    fw::ResultListing listing;
    listing.x0 = 20;
    listing.y0 = 90;
    listing.columns = 4;
    fw::Print_R(listing);
}

}  // namespace double_link_drawing
