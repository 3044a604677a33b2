/*
 * Runs the sweep of the variant and replays its recorded rows, drawing each figure on Form1. Calc
 * checks and corrects the inputs, then hands the sweep a set of hooks that update the progress
 * boxes, draw candidates and keep the row count in the window's state. cmdDraw_Click later
 * rebuilds candidates from that many rows. Both draw through mapFigure, which sets the shared
 * scale and offsets before any line, and both pause after a figure for the chosen display time.
 */
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "angle_steps/angle_steps.h"

#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/lines.h"
#include "drawing/page_mapping.h"
#include "extended_coupler/sweeps.h"
#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/shown_number.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/template_rows.h"
#include "fw/text.h"
#include "fw/typed_numbers.h"
#include "fw/waiting.h"
#include "lifter_path_window/window.h"
#include "svc/services.h"
#include "transfer_window/transfer_window.h"
#include "window_state.h"

namespace lifter_path_window {

namespace ec = extended_coupler;
namespace names = fw::names;

namespace {

const char* const kProgressNames[] = {"txmR1_Lw", "txtL1_R1", "txmRetio_L2", "txtRetio_L2", "txmR2_R1", "txtR2_R1"};

void showProgress() {
    for (const char* n : kProgressNames) show(n, true);
    if (variant().ranked) {
        show("txmN", true);
        show("txtN", true);
    }
}

float boxValue(int i) {
    pm::Control* b = Form1.find(names::txtInp, i);
    return fw::boxValue(b);
}

// The indices follow the order in which addInputs numbers the boxes: min, max and step of one
// range, then the next range.
ec::SweepInputs readInputs() {
    ec::SweepInputs in;
    in.R1 = boxValue(1);
    in.l1r1 = {boxValue(2), boxValue(3), boxValue(4)};
    in.retio = {boxValue(5), boxValue(6), boxValue(7)};
    in.r2r1 = {boxValue(8), boxValue(9), boxValue(10)};
    return in;
}

// Cuts the same five characters as the ratio boxes' own entries, so a corrected value looks like a
// typed one.
std::string boxText(float v) { return fw::dropLeadingBlanks(fw::Str_Keta8(v), 5); }

void waitShown() { fw::Wait_Sec(state().displayTime); }

// Where a figure may stand on the page, mm: below the notes over it (the
// replay's "n / N を 作図中" ends near 67), the display-time frame and the
// tables, above the window's bottom edge and left of the frame line.
constexpr double kRoomLeft = 5, kRoomTop = 70, kRoomRight = 200, kRoomBottom = 185;
// Room kept round the figure's points for the pivot marks, page mm.
constexpr double kMarkRoom = 1.5;

struct ModelBox {
    // Starting from reversed infinities lets the first point set all four sides.
    double left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
    void add(ec::Point p) {
        left = std::min(left, static_cast<double>(p.x));
        right = std::max(right, static_cast<double>(p.x));
        bottom = std::min(bottom, static_cast<double>(p.y));
        top = std::max(top, static_cast<double>(p.y));
    }
    // One sum tests all sides: an empty box adds +infinity and -infinity to NaN, and an infinite
    // coordinate keeps the sum from being finite.
    bool finite() const { return std::isfinite(left + right + bottom + top); }
};

// Every point the figure of the candidate draws: the pivots, and the pins
// and the tracer at each drawn crank angle.
ModelBox figureBox(const ec::Candidate& c, std::initializer_list<ec::Point> marks) {
    ModelBox box;
    box.add(c.link.pivot1);
    box.add(c.link.pivot2);
    for (const ec::Point& m : marks) box.add(m);
    // A candidate whose end does not lie beyond its start is measured at the start angle alone.
    const std::vector<float> angles = c.end > c.start ? angle_steps::evenAngles(c.start, c.end, 20)
                                                      : std::vector<float>{c.start};
    for (float a : angles) {
        const ec::Position p = ec::Link_XY(c.link, a);
        for (const ec::Point& q : {p.crankPin, p.rockerPin, p.tracer}) box.add(q);
    }
    return box;
}

// The candidate's own scale and place when its figure stays in the room;
// otherwise the figure scaled down as far as it must and centred in the
// room, so that no link runs under the controls over it or off the window.
void mapFigure(const ec::Candidate& c, std::initializer_list<ec::Point> marks = {}) {
    // Set before the tests, so each early return below leaves the candidate's own scale with no
    // offset.
    drawing::Ko = c.Ko;
    drawing::Xoo = drawing::Yoo = drawing::Aoo = 0;
    const ModelBox box = figureBox(c, marks);
    // Written as a negation so that a NaN scale is caught along with zero and negative ones,
    // before anything is divided by it.
    if (!box.finite() || !(c.Ko > 0)) return;
    auto pageX = [](double x, double ko) { return x / ko; };
    // Page y grows downward, so the model's top edge gives the smaller page value and is the one
    // tested against the room's top.
    auto pageY = [](double y, double ko) { return drawing::kBaseLine - y / ko; };
    const double m = kMarkRoom;
    if (pageX(box.left, c.Ko) >= kRoomLeft + m && pageX(box.right, c.Ko) <= kRoomRight - m &&
        pageY(box.top, c.Ko) >= kRoomTop + m && pageY(box.bottom, c.Ko) <= kRoomBottom - m)
        return;
    // Ko divides, so the largest value is the smallest figure, and including c.Ko means a figure
    // is never enlarged. The room less its margins is 192 by 112 mm: a box of 2400 by 1680 at Ko
    // 10 needs 12.5 for its width and 15 for its height, and takes 15.
    const double ko = std::max({static_cast<double>(c.Ko), (box.right - box.left) / (kRoomRight - kRoomLeft - 2 * m),
                                (box.top - box.bottom) / (kRoomBottom - kRoomTop - 2 * m)});
    if (!std::isfinite(ko)) return;
    drawing::Ko = static_cast<float>(ko);
    // Brings the middle of the box to the middle of the room, 102.5 mm: at ko 15 with the box
    // centred on x 300, the offset is 1537.5 - 300 = 1237.5. The vertical offset does the same,
    // measured up from the base line.
    drawing::Xoo = static_cast<float>((kRoomLeft + kRoomRight) / 2 * ko - (box.left + box.right) / 2);
    drawing::Yoo =
        static_cast<float>((drawing::kBaseLine - (kRoomTop + kRoomBottom) / 2) * ko - (box.top + box.bottom) / 2);
}

}  // namespace

std::string ratioText(float v) { return fw::ZeroBeforePoint(fw::NumText(v)); }

void drawCandidate(const ec::Candidate& c, bool sweeping) {
    // Has to come first, since the mark size below and every line drawn after it use the scale set
    // here.
    mapFigure(c);
    // The pivot marks stay 1 mm on the page whatever scale the figure took.
    const float mark = drawing::Ko;
    const auto path = ec::tracerPath(c, true);
    if (sweeping && !variant().ranked) fw::Moji_XY(3, 26, 56, 11, "Retio_L2 = 1 で 近似直線 になります");
    for (std::size_t i = 1; i < path.size(); ++i)
        drawing::Gi(1.9001f, path[i - 1].x, path[i - 1].y, path[i].x, path[i].y);
    // The chord from the first to the last point shows how far the path departs from a straight
    // line. It needs a path of at least one point.
    drawing::Gi(1.0901f, path.front().x, path.front().y, path.back().x, path.back().y);
    const ec::Point p1 = c.link.pivot1, p2 = c.link.pivot2;
    if (sweeping) {
        // The last argument is the extent of the arc and not its end angle, hence the difference.
        drawing::Gc(1.0901f, p1.x, p1.y, c.link.R1, c.start, c.end - c.start);
        drawing::Gc(variant().ranked ? 1.9002f : -1.9002f, p1.x, p1.y, mark, 0, 360);
        if (!variant().ranked) drawing::Gc(-1.9002f, p2.x, p2.y, mark, 0, 360);
        return;
    }
    // Reached in a replay only, where both pivots are marked alike in either variant.
    drawing::Gc(-1.9002f, p1.x, p1.y, mark, 0, 360);
    drawing::Gc(-1.9002f, p2.x, p2.y, mark, 0, 360);
}

void Calc() {
    WindowState& s = state();
    fw::PubObj = &Form1;
    // Checked before anything changes: a refused sweep leaves the pages.
    ec::SweepInputs in = readInputs();
    // A refusal returns before the display, the row count and the recorded pages are touched.
    if (const std::string refusal = ec::inputRefusal(in); !refusal.empty()) {
        svc::services().msgBox(refusal, svc::kOkOnly, "Private Sub Calc");
        return;
    }
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    s.stopReplay = false;
    show(names::cmdCalc, false);
    fw::takeChosenDisplayTime(Form1, s.displayTime);
    show(names::cmdPause, true);
    show(names::lblPause, true);
    if (variant().ranked) {
        show("optPrint", false, 2);
        pages().clear();
        transfer_window::closeIfOpen();
        // Set again so that the sweep draws on Form1 whatever the two calls above did to the
        // shared target.
        fw::PubObj = &Form1;
    }
    showProgress();
    Sousa("Calc");
    // From now on a completed input row starts a new sweep by itself, see Inp_Chk_Next.
    ++s.calculations;
    ++fw::nCALC;
    const ec::Corrections fixed = ec::correctL1R1(in);
    // The corrected limits go back into boxes 2 and 3, so the page shows the range that is really
    // swept.
    if (fixed.minRaised) setText(names::txtInp, boxText(in.l1r1.min), 2);
    if (fixed.maxRaised) setText(names::txtInp, boxText(in.l1r1.max), 3);
    s.rows = 0;
    s.columns = variant().ranked ? ec::kRankedColumns : ec::kPlainColumns;

    // The hooks run inside the sweep call below. They capture nothing and reach the window through
    // state() and variant().
    ec::SweepHooks hooks;
    hooks.l1r1 = [](float v) { setText("txtL1_R1", fw::NumText(fw::Pround_Sig(v, 3))); };
    hooks.retio = [](float v) { setText("txtRetio_L2", ratioText(fw::Pround_Sig(v, 3))); };
    hooks.r2r1 = [](float v) {
        setText("txtR2_R1", fw::NumText(fw::Pround_Sig(v, 3)));
        setText(names::lblPause, "表示時間 = " + fw::NumText(state().displayTime) + "(sec)");
    };
    hooks.considered = [](const ec::Candidate& c) {
        // Construction marks, left until the next accepted candidate clears the page.
        if (c.hasMark)
            mapFigure(c, {c.markLow, c.markHigh, c.mark});
        else
            mapFigure(c, {c.markLow, c.markHigh});
        const float mark = drawing::Ko;
        // Nothing is cleared here, so the marks of several rejected candidates can stand on the
        // page together.
        drawing::Gc(-1.9001f, c.link.pivot1.x, c.link.pivot1.y, mark, 0, 360);
        drawing::Gc(-1.9001f, c.markLow.x, c.markLow.y, mark, 0, 360);
        drawing::Gc(-1.9001f, c.markHigh.x, c.markHigh.y, mark, 0, 360);
        if (c.hasMark) drawing::Gc(-1.0091f, c.mark.x, c.mark.y, 10 * mark, 0, 360);
    };
    hooks.recorded = [](const ec::Candidate& c, int row) {
        WindowState& st = state();
        // The row number doubles as the count that the replay uses, so it is stored as each row
        // arrives.
        st.rows = row;
        if (variant().ranked) setText("txtN", fw::NumText(row));
        setText("txtRetio_L2", ratioText(c.retio));
        // Wipes the previous figure and the construction marks before the accepted candidate is
        // drawn.
        fw::PubObj->cls();
        drawCandidate(c, true);
        waitShown();
        if (variant().ranked && row > 20) show("optPrint", true, 2);
    };
    const ec::SweepReport report = variant().ranked ? ec::Calc_Rank(in, hooks) : ec::Calc_Sweep(in, hooks);
    show(names::cmdPause, false);
    show(names::lblPause, false);
    show(names::cmdDraw, true);
    // Told last, when the replay button is already back for the rows that did fit.
    if (report.tableFull) svc::services().msgBox(ec::kTableFull, svc::kOkOnly, "Private Sub Calc");
}

void cmdDraw_Click() {
    WindowState& s = state();
    fw::PubObj = &Form1;
    s.stopReplay = false;
    s.replayed = 0;
    // The count is fixed at the start, so the total shown does not change during the replay.
    const int n = s.rows;
    for (int i = 1; i <= n; ++i) {
        // The flag can be set while a figure is being shown, by a reset or a sort click; it is
        // tested before the next row, so the current figure is finished first.
        if (s.stopReplay) break;
        ec::Candidate c;
        // A row that yields no candidate is passed over and does not count as replayed.
        if (!ec::rowCandidate(i, variant().ranked, c)) continue;
        fw::PubObj->cls();
        fw::Moji_XY(
            3, 56, 66, 11,
            fw::NumTextSigned(static_cast<float>(i)) + " / " + fw::NumTextSigned(static_cast<float>(n)) + " を 作図中");
        setText("txtL1_R1", fw::ShownNumber(fw::D_(i, 1), 1));
        setText("txtRetio_L2", fw::ShownNumberLed(c.retio, 2));
        setText("txtR2_R1", fw::NumText(fw::Pround_Sig(c.r2r1, 3)));  // the row's own
        if (variant().ranked) setText("txtN", fw::NumText(n));
        drawCandidate(c, false);
        // Counts figures drawn, which may be fewer than n after a skipped row or a stop.
        ++s.replayed;
        waitShown();
    }
    // Shown after a stopped replay as well as a full one.
    Sousa("End");
}

}  // namespace lifter_path_window
