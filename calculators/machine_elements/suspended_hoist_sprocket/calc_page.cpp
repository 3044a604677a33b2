/*
 * Calculates the hung-chain side of a hoist, prints it, and lists the reducer ratios from which
 * the user adopts one. Calc fills state.inputs from the boxes and options, passes them to
 * hangingDrive, and prints when that reports no stop. A click on a listed row runs Calc again with
 * the row marked, then works out the drive chains for its sprocket ratio and shows them. The steps
 * share their data through state, and the recalculation has to come first because Calc clears
 * state.drive.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "chain_service/drive_window.h"
#include "chain_service/service_factor.h"
#include "drawing/kit_state.h"
#include "drawing/lines.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/pen.h"
#include "fw/print_columns.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "suspended_hoist_sprocket.h"
#include "svc/services.h"

namespace suspended_hoist_sprocket {

namespace {

namespace names = fw::names;

// Left edge of the results: the unit column's left edge + 16 mm.
constexpr float kX0 = 5 + 48 + 18 + 16;
// Top left of the reducer table. Print_R_2 needs room above it for the heading and about 8 to its
// left for the adopt buttons and their label.
constexpr float kCandidatesX = 22, kCandidatesY = 110;

std::string num(float v) { return fw::NumTextSigned(v); }

// Selects an option from the code; its click handling runs.
void select(const char* group, int i) {
    if (pm::Control* o = Form1.find(group, i)) o->setValue(1);
}

// The inputs as the boxes hold them; a value that is not a positive number
// (typed without Enter) is refused on its row and stops the calculation.
bool readInputs(HoistInputs& in) {
    // Element 0 is unused, so v[1] to v[8] carry the numbers of their input rows.
    float v[9] = {};
    if (!chain_service::readPositiveRows(Form1, v)) return false;
    in.W = v[1], in.St = v[2], in.T1 = v[3], in.DooMax = v[4], in.Zw = v[5], in.Z1min = v[6];
    in.KsRatio = v[7], in.KpRatio = v[8];
    in.Ks = chain_service::serviceFactor(state.use);
    in.lock = state.lock == 1 ? 1 : 0;
    // Maps the option's index to a number of chains: options 1, 2 and 3 mean 1, 2 and 4.
    in.Nw = state.chains == 3 ? 4 : state.chains == 2 ? 2 : 1;
    in.Ns = state.sprockets == 2 ? 2 : 1;
    in.strands = std::max(1, state.strands);
    in.Kr = state.Kr;
    // Option 2 gives 1800 and option 1 gives 1500. An unset choice would also give 1500, but Calc
    // selects option 1 before it reads the inputs.
    in.Nm = state.hz == 2 ? 1800 : 1500;
    return true;
}

void stopMessage(const std::string& text) { svc::services().msgBox(text, svc::kOkOnly, "Calc"); }

}  // namespace

// The heading line of a table 5 mm above it, with 5 mm ticks up from the
// table's top at the given column edges.
void headingRule(float y0, std::initializer_list<float> edges, float left, float right) {
    fw::LineX(.333f, left, y0 - 5, right);
    // These offsets are shared by all drawing code, so they are saved, set to 0 for the ticks and
    // put back; otherwise later drawings would shift.
    const float ko = drawing::Ko, xoo = drawing::Xoo, yoo = drawing::Yoo;
    drawing::Ko = 0, drawing::Xoo = 0, drawing::Yoo = 0;
    // Gi gets 184 - y because its heights count upward while the page's y counts downward. With y0
    // = 110 a tick runs from 74 to 79, that is 5 up from the table's top.
    for (float x : edges) drawing::Gi(1.0001f, x, 184 - y0, x, 184 - (y0 - 5));
    drawing::Ko = ko, drawing::Xoo = xoo, drawing::Yoo = yoo;
}

// Prints what state.result and state.inputs hold, so it belongs after hangingDrive and its check
// for a stop.
void showHungChain() {
    const HoistResult& r = state.result;
    const HoistInputs& in = state.inputs;
    const float x0 = kX0;
    fw::Moji_XY(3, x0, 8, -10, "吊り側");
    fw::Moji_XY(3, x0 + 57, 8, 10, "速度 = " + num(r.V) + "(m/min)");
    fw::Moji_XY(0, x0, 13, 10, "ﾓｰﾀ GD^2 = " + num(r.GD2m) + "(kgf*m^2)       作用ﾄﾙｸ = " + num(r.Ta) + "(kgf*m)");
    fw::Moji_XY(0, x0, 18, 10, "ﾓｰﾀ軸換算負荷のGD^2 = " + num(r.GD2l) + "(kgf*m^2)");
    std::string no = num(r.No);
    // A single strand prints the bare chain number; with 2 strands "-2" is added to it.
    if (in.strands > 1) no += "-" + fw::NumText(in.strands);
    fw::Moji_XY(1, x0, 24, 10, "吊り下げ ﾁｪｰﾝ  No. = " + no);
    fw::Moji_XY(1, x0 + 55, 24, 10, "歯数 = " + num(in.Zw) + "   Dp_w = " + num(r.Dpw));
    fw::Moji_XY(0, x0, 28, 10, "多列係数 = " + num(in.Kr));
    fw::Moji_XY(1, x0 + 48, 28, 10, "許容張力 = " + num(r.Fa) + "(kgf)");
    // No chain carries the tension: the largest stands in, and says so.
    if (!r.sufficient) fw::Moji_XY(-1, x0 + 85, 28, 10, "不足 (最大 の ﾁｪｰﾝ)");
    fw::Moji_XY(0, x0, 33, 10, "回転速度 = " + num(r.ns) + "(rpm)     ﾁｪｰﾝ 速度 = " + num(r.V) + "(m/min)");
    fw::Moji_XY(0, x0, 38, 10, "速度係数 = " + num(r.Kv) + "              歯数係数 = " + num(r.Kz));
    fw::Moji_XY(0, x0, 42, 10, "使用係数 = " + num(in.Ks) + "         ｱﾝﾊﾞﾗﾝｽ係数 = " + num(r.Ku));
    fw::Moji_XY(0, x0, 46, 10, "慣性比 R = " + num(r.R) + "      ∴ 衝撃係数 = " + num(r.Ki));
    fw::Moji_XY(0, x0, 51, 10, "負荷 ﾄﾙｸ  = " + num(r.TL) + "(kgf*m)");
    fw::Moji_XY(0, x0, 56, 10, "加速時間 = " + num(r.tAcc) + "(sec)   減速時間 = " + num(r.tDec) + "(sec)");
    const std::string unit = "(kgf/本)";
    fw::Moji_XY(0, x0, 61, 10, "ﾓｰﾀ 始動ﾄﾙｸによる       所要ﾁｪｰﾝ張力 = " + num(r.Fds) + unit);
    fw::Moji_XY(0, x0, 65, 10, "ﾓｰﾀ 停動ﾄﾙｸによる       所要ﾁｪｰﾝ張力 = " + num(r.Fdp) + unit);
    fw::Moji_XY(0, x0, 70, 10, "ﾓｰﾀ 加速時間 による     所要ﾁｪｰﾝ張力 = " + num(r.Fda) + unit);
    fw::Moji_XY(0, x0, 74, 10, "ﾓｰﾀ 減速時間 による     所要ﾁｪｰﾝ張力 = " + num(r.Fdd) + unit);
    // From here the tensions are numbered and lead up to the maximum. Lines (2) and (3) repeat Fdp
    // and Fdd from the block above.
    fw::Moji_XY(0, x0, 81, 10, "(1) 負荷よりの          所要ﾁｪｰﾝ張力 = " + num(r.Fw) + unit);
    fw::Moji_XY(0, x0, 85, 10, "(2) ﾓｰﾀ 停動ﾄﾙｸによる   所要ﾁｪｰﾝ張力 = " + num(r.Fdp) + unit);
    fw::Moji_XY(0, x0, 89, 10, "(3) ﾓｰﾀ 減速時間 による 所要ﾁｪｰﾝ張力 = " + num(r.Fdd) + unit);
    float y = 93;
    // The overload line takes y 93 and pushes the maximum down to 97. The drive tables' highest
    // position, 104, counts on these results ending near 99, so another line here would need that
    // limit moved as well.
    if (in.lock == 1) {
        fw::Moji_XY(3, x0, 93, 10, "(4) 過負荷による        所要ﾁｪｰﾝ張力 = " + num(r.F4) + unit);
        y = 97;
    }
    fw::Moji_XY(1, x0 + 35, y, 10, "最大 所要ﾁｪｰﾝ張力 = " + num(r.FmaxReq) + unit);
}

// With no rows it gives a message and returns before the adopt buttons are placed, so there is
// nothing to click.
void Print_R_2() {
    const std::vector<ReducerRow>& rows = state.result.reducers;
    if (rows.empty()) {
        svc::services().msgBox(std::string("ﾌﾟﾘﾝﾄする結果がありません") + "\r\r" + "Ri_MAX_2 = 0 And r_2_(0, 0) = 0",
                               svc::kOkOnly, "Private Sub Print_R");
        return;
    }
    const int n = static_cast<int>(rows.size());
    for (int k = 1; k <= n; ++k) {
        fw::O_(k, 1) = rows[static_cast<std::size_t>(k - 1)].ratio;
        fw::O_(k, 2) = rows[static_cast<std::size_t>(k - 1)].sprocketRatio;
    }
    // Two header lines: the blank third one would push the seventh row
    // into the drive-chain notes below the table.
    fw::setPrintColumn(1, {{"減速機 　", "     "}, 5, 8, 0});
    fw::setPrintColumn(2, {{"ｽﾌﾟﾛｹｯﾄ間", "     "}, 5, 11, 0});
    // True for rows 4, 7, 10 and so on, which divides the list into groups of three.
    fw::setRowRules(1, n, [](int r) { return r >= 4 && (r - 1) % 3 == 0; });
    if (state.adopted > 0 && state.adopted <= n) fw::Row_Color(state.adopted) = 1;
    // The column edges and row heights used below, Col_X and Row_Y, come from this layout, so the
    // heading and buttons have to follow it.
    fw::PrintJL_2(kCandidatesX, kCandidatesY, 10, 0, 2, -1, n, 2);
    fw::Moji_XY(3, fw::Col_X(2) + 1, kCandidatesY - 2, 10, "減速比");
    headingRule(kCandidatesY, {fw::Col_X(1), fw::Col_X(3)}, fw::Col_X(1), fw::Col_X(3));
    fw::Row_Flag_Clr();
    if (pm::Control* use = Form1.find(names::lblUse)) {
        use->move(fw::Col_X(1) - 8, kCandidatesY - 1 - 4);
        use->setVisible(true);
    }
    for (int k = 1; k <= n; ++k)
        if (pm::Control* o = Form1.find(names::optUse, k)) {
            // Button k stands at the height of row k, so its index is the row that optUse_Click
            // adopts. Buttons above n are left as they are.
            o->move(fw::Col_X(1) - 6, fw::Row_Y(k));
            o->setVisible(true);
        }
}

void Calc(int adopted) {
    fw::PubObj = &Form1;
    // A recalculation starts without an adopted row; adopting one passes it.
    state.adopted = adopted;
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    // select runs the option's click, which ends in Inp_Chk_Next. The flag is handed on there so
    // that filling in a default does not start a second calculation inside this one.
    state.inCalc = true;
    if (state.use < 1) select("optKuse", 1);
    if (state.hz < 1) {
        stopMessage(std::string("周波数を指定して下さい。") + "\r\r");
        select("optHz", 1);
    }
    // Goes through the click instead of writing the field, because optionClick also derives
    // state.Kr from the number of strands.
    if (state.strands < 1) select("optRetu_W", 1);
    state.inCalc = false;
    // Comes after the defaults above, since it turns the stored choices into the service factor,
    // motor speed and strand count. Without valid rows the page is not yet cleared.
    if (!readInputs(state.inputs)) return;
    fw::Cls_Clr(Form1);
    chain_service::showUseExamples(Form1, false);
    // Counts each run whose inputs were accepted, including one that hangingDrive stops below.
    ++fw::nCALC;
    // The drive chains belong to the ratio adopted earlier; optUse_Click fills them again once
    // this call is back.
    state.drive.clear();
    state.result = hangingDrive(state.inputs);
    // Each stop returns before anything is printed, on a page already cleared.
    switch (state.result.stop) {
        case HoistStop::TeethTooFew: stopMessage("歯数 は 3 以上 にして下さい。"); return;
        case HoistStop::NoMotor: Sousa("End"); return;
        case HoistStop::NoAcceleration:
            stopMessage("ﾓｰﾀ の 作用ﾄﾙｸ =" + num(state.result.Ta) + " (kgf*m) が 負荷 ﾄﾙｸ =" + num(state.result.TL) +
                        " (kgf*m) 以下 です。" + "\r\r" +
                        "ﾓｰﾀ が 負荷 を 加速 できません。 始動ﾄﾙｸ, 停動ﾄﾙｸ の 比 を 見直して下さい。");
            Sousa("End");
            return;
        case HoistStop::None: break;
    }
    showHungChain();
    Print_R_2();
    // Asks for a ratio just when there is a row to adopt; for an empty list Print_R_2 has already
    // shown its message.
    if (!state.result.reducers.empty()) Sousa("Calc");
}

void optUse_Click(int k) {
    // Ends the nested click that marking the adopted button below sets off.
    if (state.markingAdopted) return;
    const std::vector<ReducerRow>& rows = state.result.reducers;
    // k counts from 1. A button without a matching row, for instance before the first calculation,
    // is ignored.
    if (k < 1 || k > static_cast<int>(rows.size())) return;
    Sousa("optUse");
    // A copy, not a reference: Calc assigns a new state.result, which replaces the elements that
    // rows refers to.
    const ReducerRow adopted = rows[static_cast<std::size_t>(k - 1)];
    Calc(k);
    if (state.result.stop != HoistStop::None || state.result.reducers.empty()) return;
    // The recalculation unset the buttons: the adopted row stays marked.
    if (pm::Control* o = Form1.find(names::optUse, k)) {
        // Setting the button raises its click, which comes back to this function. Without the flag
        // it would recalculate and mark the button again without end.
        state.markingAdopted = true;
        o->setValue(1);
        state.markingAdopted = false;
    }
    // Uses the inputs and result that Calc has just renewed, with the sprocket ratio kept from the
    // row that was clicked.
    state.drive = driveChains(state.inputs, state.result, adopted.sprocketRatio);
    showDriveChains(adopted.ratio);
    Sousa("End");
}

}  // namespace suspended_hoist_sprocket
