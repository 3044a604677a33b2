#include <string>

#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/lines.h"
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

ec::SweepInputs readInputs() {
    ec::SweepInputs in;
    in.R1 = boxValue(1);
    in.l1r1 = {boxValue(2), boxValue(3), boxValue(4)};
    in.retio = {boxValue(5), boxValue(6), boxValue(7)};
    in.r2r1 = {boxValue(8), boxValue(9), boxValue(10)};
    return in;
}

std::string boxText(float v) { return fw::dropLeadingBlanks(fw::Str_Keta8(v), 5); }

void waitShown() { fw::Wait_Sec(state().displayTime); }

}  // namespace

std::string ratioText(float v) { return fw::ZeroBeforePoint(fw::NumText(v)); }

void drawCandidate(const ec::Candidate& c, bool sweeping) {
    drawing::Ko = c.Ko;
    drawing::Xoo = drawing::Yoo = drawing::Aoo = 0;
    const auto path = ec::tracerPath(c, true);
    if (sweeping && !variant().ranked) fw::Moji_XY(3, 26, 56, 11, "Retio_L2 = 1 で 近似直線 になります");
    for (std::size_t i = 1; i < path.size(); ++i)
        drawing::Gi(1.9001f, path[i - 1].x, path[i - 1].y, path[i].x, path[i].y);
    drawing::Gi(1.0901f, path.front().x, path.front().y, path.back().x, path.back().y);
    const ec::Point p1 = c.link.pivot1, p2 = c.link.pivot2;
    if (sweeping) {
        drawing::Gc(1.0901f, p1.x, p1.y, c.link.R1, c.start, c.end - c.start);
        drawing::Gc(variant().ranked ? 1.9002f : -1.9002f, p1.x, p1.y, c.Ko, 0, 360);
        if (!variant().ranked) drawing::Gc(-1.9002f, p2.x, p2.y, c.Ko, 0, 360);
        return;
    }
    drawing::Gc(-1.9002f, p1.x, p1.y, c.Ko, 0, 360);
    drawing::Gc(-1.9002f, p2.x, p2.y, c.Ko, 0, 360);
}

void Calc() {
    WindowState& s = state();
    fw::PubObj = &Form1;
    // Checked before anything changes: a refused sweep leaves the pages.
    ec::SweepInputs in = readInputs();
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
        fw::PubObj = &Form1;
    }
    showProgress();
    Sousa("Calc");
    ++s.calculations;
    ++fw::nCALC;
    const ec::Corrections fixed = ec::correctL1R1(in);
    if (fixed.minRaised) setText(names::txtInp, boxText(in.l1r1.min), 2);
    if (fixed.maxRaised) setText(names::txtInp, boxText(in.l1r1.max), 3);
    s.rows = 0;
    s.columns = variant().ranked ? ec::kRankedColumns : ec::kPlainColumns;

    ec::SweepHooks hooks;
    hooks.l1r1 = [](float v) { setText("txtL1_R1", fw::NumText(fw::Pround_Sig(v, 3))); };
    hooks.retio = [](float v) { setText("txtRetio_L2", ratioText(fw::Pround_Sig(v, 3))); };
    hooks.r2r1 = [](float v) {
        setText("txtR2_R1", fw::NumText(fw::Pround_Sig(v, 3)));
        setText(names::lblPause, "表示時間 = " + fw::NumText(state().displayTime) + "(sec)");
    };
    hooks.considered = [](const ec::Candidate& c) {
        // Construction marks, left until the next accepted candidate clears the page.
        drawing::Ko = c.Ko;
        drawing::Xoo = drawing::Yoo = drawing::Aoo = 0;
        drawing::Gc(-1.9001f, c.link.pivot1.x, c.link.pivot1.y, c.Ko, 0, 360);
        drawing::Gc(-1.9001f, c.markLow.x, c.markLow.y, c.Ko, 0, 360);
        drawing::Gc(-1.9001f, c.markHigh.x, c.markHigh.y, c.Ko, 0, 360);
        if (c.hasMark) drawing::Gc(-1.0091f, c.mark.x, c.mark.y, 10 * c.Ko, 0, 360);
    };
    hooks.recorded = [](const ec::Candidate& c, int row) {
        WindowState& st = state();
        st.rows = row;
        if (variant().ranked) setText("txtN", fw::NumText(row));
        setText("txtRetio_L2", ratioText(c.retio));
        fw::PubObj->cls();
        drawCandidate(c, true);
        waitShown();
        if (variant().ranked && row > 20) show("optPrint", true, 2);
    };
    const ec::SweepReport report = variant().ranked ? ec::Calc_Rank(in, hooks) : ec::Calc_Sweep(in, hooks);
    show(names::cmdPause, false);
    show(names::lblPause, false);
    show(names::cmdDraw, true);
    if (report.tableFull) svc::services().msgBox(ec::kTableFull, svc::kOkOnly, "Private Sub Calc");
}

void cmdDraw_Click() {
    WindowState& s = state();
    fw::PubObj = &Form1;
    s.stopReplay = false;
    s.replayed = 0;
    const int n = s.rows;
    for (int i = 1; i <= n; ++i) {
        if (s.stopReplay) break;
        ec::Candidate c;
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
        ++s.replayed;
        waitShown();
    }
    Sousa("End");
}

}  // namespace lifter_path_window
