/*
 * Takes a search from the input boxes to its stored and recorded results. Calc has readInputs
 * check the boxes, drops the old pages, switches the controls to their running state and gives
 * searchRatios an observer whose callbacks show progress, draw the passes and poll Stop_Flag. The
 * result then goes to writeRecords and storePages. The callbacks wait while the window stays
 * usable, so another command can end the search by an exception; AbandonGuard then puts the
 * controls back.
 */
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "drawing/arcs.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/lines.h"
#include "drawing/page_mapping.h"
#include "drawing/scale.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/display_time_options.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/rounding.h"
#include "fw/shown_number.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/trig.h"
#include "fw/typed_numbers.h"
#include "fw/waiting.h"
#include "loader_geometry_hunt.h"
#include "loading_linkage/figures.h"
#include "result_pages.h"
#include "svc/services.h"

namespace loader_geometry_hunt {

namespace {

namespace names = fw::names;
using namespace loading_linkage;

void showSearch(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

void setText(std::string_view name, const std::string& text) {
    if (pm::Control* c = Form1.find(name)) c->setText(text);
}

pm::Control* boxSearch(int i) { return Form1.find(names::txtInp, i); }

float rowValue(int i) {
    pm::Control* b = boxSearch(i);
    return fw::boxValue(b);
}

// A ratio as the progress boxes showSearch it: two decimals, a zero before the
// point (0.3, -0.2).
std::string ratioText(float r) { return fw::ShownNumberLed(r, 2); }

void refuseRow(int i, float v) {
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    // A value that is no number at all is named as typed.
    fw::Msg_Prompt = fw::typedValuePrompt(i);
    // A finite zero or negative value is passed on as it is; NaN and infinity are passed as -1.
    fw::Inp_NG(i, std::isfinite(v) && v <= 0 ? v : -1);
}

// The search's waits: a command chosen at one of them leaves the window as
// a stopped search without results would, with 計算 offered again.
class AbandonGuard {
public:
    // The count at entry is kept because the guard may be built while another exception is already
    // unwinding; only a higher count in the destructor means that this scope is being left by an
    // exception.
    AbandonGuard() : entered_(std::uncaught_exceptions()) {}
    AbandonGuard(const AbandonGuard&) = delete;
    AbandonGuard& operator=(const AbandonGuard&) = delete;
    ~AbandonGuard() {
        if (std::uncaught_exceptions() <= entered_) return;
        // An exception leaving a destructor during unwinding would end the program, so whatever
        // the reset throws is dropped here.
        try {
            fw::PubObj = &Form1;
            fw::resetPage(&Form1, {.clear = fw::PageReset::Clear::None,
                                   .releasePause = true,
                                   .pauseButtonReset = true,
                                   .adoptOptions = false,
                                   .pauseCaption = "中止"});
            for (const char* c : {"cmdStop", "lblStart", "lblKosuu", "lblPause"}) showSearch(c, false);
            showSearch(names::cmdPause, false);
            showSearch(names::cmdCalc, true);
        } catch (...) {
        }
    }

private:
    int entered_;
};

// The construction view of guidance mode: the work point's positions of
// the coarse start scan, shown 10 s.
void showStartScan(const Linkage& k, const std::vector<Point>& p5) {
    drawing::Ko = drawing::gScale(0, k.Lw + k.R2, 5, k.Lw + k.R1, 10);
    drawing::Xoo = drawing::Yoo = drawing::Aoo = 0;
    // Points are joined in pairs, 0 to 1, 2 to 3 and so on; with an odd count the last point is
    // not drawn.
    for (std::size_t i = 0; i + 1 < p5.size(); i += 2)
        drawing::Gi(i == 0 ? 1.9002f : 2.9002f, p5[i].x, p5[i].y, p5[i + 1].x, p5[i + 1].y);
    fw::Wait_Sec(10);
}

void showProgress(const SearchProgress& p) {
    setText("txtN", fw::NumText(p.runs));
    setText(names::lblPause, "結果の表示時間 = " + fw::NumTextSigned(Wait_Time) + "(sec)");
    // The order has to match the ratio indices, as box r shows ratios[r].
    static constexpr const char* kBoxes[] = {"txtR1_Lw", "txtR2_Lw", "txtL1_Lw", "txtL2_Lw",
                                             "txtU2_Lw", "txtV2_Lw", "txtL56_Lw"};
    for (int r = 0; r < kRatios; ++r) setText(kBoxes[r], ratioText(p.ratios[r]));
}

}  // namespace

// Fills `in` and returns true only if a search can run with it. An empty box just takes the focus,
// while an unusable value or too many runs brings a message. `in` may be partly or wholly filled
// even when the result is false.
bool readInputs(SearchInput& in) {
    for (int i = 1; i <= kRows; ++i) {
        pm::Control* b = boxSearch(i);
        if (b && fw::trimSpaces(b->text()).empty()) {
            Form1.setFocus(*b);
            return false;
        }
    }
    in.verticalAngle = rowValue(1);
    in.Lw = rowValue(2);
    in.linkAngleMin = rowValue(3);
    in.uMaxRatio = rowValue(4);
    in.landingMin = rowValue(5);
    for (int r = 0; r < kRatios; ++r)
        in.ranges[r] = {rowValue(rangeRow(r, 0)), rowValue(rangeRow(r, 1)), rowValue(rangeRow(r, 2))};
    // Rows whose value no search can use: not a number, a work or link of
    // no length.
    for (int i = 1; i <= kRows; ++i) {
        const float v = rowValue(i);
        // Only Lw and the minima of R1, R2 and L1 have to be above zero; other rows may be
        // negative, like the -30 in row 5 of sample 2.
        const bool positive = i == 2 || i == rangeRow(kR1, 0) || i == rangeRow(kR2, 0) || i == rangeRow(kL1, 0);
        // NaN fails every comparison, so v <= 0 alone would let it through.
        if (!std::isfinite(v) || (positive && v <= 0)) {
            refuseRow(i, v);
            return false;
        }
    }
    // The repair changes `in`; the boxes are then rewritten to match, so that they show the values
    // searched with. A Min of 0.5 with a Max of 0.3 gives a Max of 0.5.
    const RangeRepair repaired = repairRanges(in);
    for (int r = 0; r < kRatios; ++r) {
        if (repaired.max[r]) boxSearch(rangeRow(r, 1))->setText(rowText(rangeRow(r, 1), in.ranges[r].max));
        if (repaired.step[r]) boxSearch(rangeRow(r, 2))->setText(rowText(rangeRow(r, 2), in.ranges[r].step));
    }
    // Counted after the repair, because a step of 0 has been replaced by then.
    if (plannedRuns(in) > kMaxRuns) {
        svc::services().msgBox(
            "計算回数 が " + fw::NumText(static_cast<float>(kMaxRuns)) + " を 超えます\r\rStep を 大きくして下さい",
            svc::kOkOnly | svc::kExclamation, "Private Sub Calc");
        return false;
    }
    return true;
}

void Calc() {
    fw::PubObj = &Form1;
    SearchInput in;
    // Nothing has been cleared yet, so refused inputs leave the pages and record files of the last
    // search in place.
    if (!readInputs(in)) return;

    startNewPages();
    clearResultPage();
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    showSearch(names::fraWait, true);
    showSearch(names::cmdPause, true);
    showSearch(names::lblPause, true);
    for (const char* c : {"cmdCalc", "cmdStop", "lblEnd"}) showSearch(c, false);
    showSearch("optPrint", false, 2);
    fw::takeChosenDisplayTime(Form1, Wait_Time);
    Sousa("Calc");
    showSearch("lblStart", true);
    setText("txtN", "0");
    setText("txtn_OK", "0");
    if (Sample_Mode == 2 || Sample_Mode == 3) {
        // These totals are fixed texts that hold only for the samples' own ranges; they are not
        // computed from `in`.
        setText("lblKosuu", Sample_Mode == 2 ? " 計算回数 = 4374 で 終了 します" : "計算回数 = 12960 で 終了 します");
        showSearch("lblKosuu", true);
    }
    // A -1 left over from an earlier stop would make stopRequested true from the start.
    Stop_Flag = 0;
    Searched = true;

    // Declared after the controls are switched and alive until Calc returns, so it also covers the
    // writing and storing of the results.
    const AbandonGuard guard;
    SearchObserver observer;
    observer.onRun = showProgress;
    if (fw::AN_Mode == -1) observer.onStartScan = showStartScan;
    observer.onPass = [&in](const Linkage& k, const Configuration& row, const SearchProgress& p) {
        fw::PubObj = &Form1;
        Form1.cls();
        showSearch("lblStart", false);
        setText("txtn_OK", fw::NumText(p.passes));
        // The stop button appears with the first pass, not at the start of the search.
        showSearch("cmdStop", true);
        Sousa("Calc_2");
        // With a display time of 0 the pass is neither drawn nor waited on.
        if (Wait_Time > 0) {
            drawPass(k, row, in.verticalAngle);
            fw::Wait_Sec(Wait_Time);
        }
        // The figure is wiped after its wait, except that of the pass reaching kMaxConfigurations,
        // which stays on the window.
        if (p.passes < kMaxConfigurations) Form1.cls();
    };
    observer.stopRequested = [] { return Stop_Flag == -1; };
    const SearchResult result = searchRatios(in, observer);

    // A failed write is reported by a message and not returned, so the pages are stored and can be
    // used either way.
    writeRecords(in.verticalAngle, result.ok);
    storePages(result.ok, in.Lw);
    if (!result.ok.empty()) {
        showSearch("cmdStop", false);
        showSearch("fraPrint", true);
        Sousa("cmdStop");
    }
    for (const char* c : {"lblKosuu", "lblPause"}) showSearch(c, false);
    showSearch(names::cmdPause, false);
    showSearch("lblEnd", true);
    ++fw::nCALC;
}

namespace {

// The input table and the messages under it end above this page y: the
// figure's lines stay below it.
constexpr double kControlsFoot = 69.5;

// The vertical-angle reference line from P7 at its end position: `wanted`
// long, shorter where it would rise into the input table.
float referenceLength(const Point& from, float angle, float wanted) {
    const double rise = std::fabs(fw::SinD(angle));
    const double room = drawing::toPage(from.x, from.y).y - kControlsFoot;
    // A horizontal line never rises, and from a point already at or above the limit there is no
    // room to divide; both keep the wanted length.
    if (rise <= 0 || !(room > 0)) return wanted;
    // room / rise is the longest length on the page, and Ko turns it into drawing units. With 20
    // of room at 30 degrees, 20 / 0.5 = 40 on the page, which is 400 at a Ko of 10, so a wanted
    // 500 becomes 400.
    return static_cast<float>(std::min<double>(wanted, room / rise * drawing::Ko));
}

}  // namespace

void drawPass(const Linkage& found, const Configuration& row, float verticalAngle) {
    // A copy, because the linkage is moved and solved anew for the figure while the search's own
    // stays untouched.
    Linkage k = found;
    const float Lw = k.Lw;
    k.U12 = row[kU12];
    k.V12 = row[kV12];
    k.placeP2();
    Solve(k, k.A1_S);
    setHolders(k);
    Solve(k, k.A1_E);
    drawing::Xoo = drawing::Yoo = drawing::Aoo = 0;
    drawing::Ko =
        drawing::gScale(0, std::max(k.P2.x - k.end.P6.x, k.start.P6.x - k.end.P6.x), 1, k.end.P7.y - k.start.P7.y, 10);
    const float Ko = drawing::Ko;
    // The scale had to be known first, as the margins are multiples of Ko. The vertical shift
    // brings P6 of the start position to a height of 20 * Ko.
    k.P1 = {std::max(Lw, k.start.P7.x - k.end.P6.x) + 10 * Ko, k.P1.y - k.start.P6.y + 20 * Ko};
    // P1 has moved, so P2 has to be placed again before the next Solve.
    k.placeP2();

    const float step = (k.A1_E - k.A1_S) / 20;
    int n = 0;
    // Twenty steps give 21 positions: from 30 to 90 degrees the step is 3. The 0.001 keeps the
    // last position when the summed floats land slightly above A1_E, and n < 21 bounds the table
    // rows. Without a positive step the loop is skipped and n stays 0.
    for (float A = k.A1_S; step > 0 && A <= k.A1_E + 0.001f && n < 21; A += step) {
        drawing::gCenter(0.0001f, k.P1.x, k.P1.y, 0, 3 * Ko);
        drawing::gCenter(0.0001f, k.P2.x, k.P2.y, 0, 3 * Ko);
        Solve(k, A);
        drawing::Gi(1.9001f, k.P6.x, k.P6.y, k.P7.x, k.P7.y);
        ++n;
        fw::E_(n, 1) = k.P6.x;
        fw::E_(n, 2) = k.P6.y;
        fw::E_(n, 3) = k.P7.x;
        fw::E_(n, 4) = k.P7.y;
    }
    fw::E_(0, 0) = static_cast<float>(n);
    drawPosition(k, k.A1_S);
    drawPosition(k, k.A1_E);
    // Read after the move of P1; the values used for the scale above belong to the linkage before
    // it.
    const Point P6_S = k.start.P6, P7_S = k.start.P7, P6_E = k.end.P6, P7_E = k.end.P7;
    drawing::Gi_Angle(1.9901f, P7_E.x, P7_E.y, verticalAngle, referenceLength(P7_E, verticalAngle, 0.5f * Lw));
    drawing::Gc(1.0091f, k.P1.x, k.P1.y, k.R1, k.A1_S, k.A1_E - k.A1_S);
    // Column 1 starts the P6 pair and column 3 the P7 pair, so this draws the two paths, each of n
    // - 1 segments.
    for (int c = 1; c <= 3; c += 2)
        for (int i = 1; i < n; ++i)
            drawing::Gi(1.0901f, fw::E_(i, c), fw::E_(i, c + 1), fw::E_(i + 1, c), fw::E_(i + 1, c + 1));
    drawing::gSunpo(2, P6_E.x, P6_E.y, P7_S.x, P7_S.y, P7_S.y, -1, "U =", 1);
    drawing::gSunpo(1, P7_S.x, P7_S.y, P6_S.x, P6_S.y, P7_S.y, -1, "Lw = ", 1);
    drawing::gSunpo(6, P7_S.x, P7_S.y, P6_E.x, P6_E.y, P6_E.x, -1, "", 1);
}

}  // namespace loader_geometry_hunt
