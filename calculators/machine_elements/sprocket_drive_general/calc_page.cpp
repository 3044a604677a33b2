/*
 * Calculates the chain drive from the five input boxes and the chosen use, and prints the outcome
 * on the main page. Calc reads the inputs, clears the page, has selectDrive fill state.result,
 * then writes the motor outputs and hands each table to Print_R, which prints by way of the
 * framework's shared R_, O_ and Ri_MAX. The sketch and the catalog note follow only when the last
 * menu command was a sample. Inputs that are refused end the run before the page is cleared, so
 * the earlier page stays.
 */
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
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "sprocket_drive_general.h"
#include "svc/services.h"

namespace sprocket_drive_general {

namespace {

namespace names = fw::names;

constexpr float kTableX = 16;

std::string num(float v) { return fw::NumTextSigned(v); }

void hide(std::string_view name) {
    if (pm::Control* c = Form1.find(name)) c->setVisible(false);
}

// The five values as the boxes hold them; one that is not a positive
// number (typed without Enter) is refused on its row.
bool readInputs(DriveInputs& in) {
    // The rows count from 1, so v[0] takes no part and the array has six places. The result is
    // assigned only after the check has passed, so a refusal leaves the earlier inputs whole.
    float v[6] = {};
    if (!chain_service::readPositiveRows(Form1, v)) return false;
    in = {v[1], v[2], v[3], v[4], v[5], chain_service::serviceFactor(state.use)};
    return true;
}

void setColumns() {
    // clang-format off
    const fw::PrintColumn columns[] = {
        {{"駆動   ", "側", "     "}, 5, 6, .997f}, {{"負荷   ", "側", "     "}, 5, 6, .997f},
        {{"No.    ", "    ", "     "}, 5, 5, .989f}, {{"ﾋﾟｯﾁ   ", "    ", "mm   "}, 5, 7, .989f},
        {{"許容   ", "張力", "kgf  "}, 4, 7, 0},      {{"速度   ", "    ", "m/min"}, 4, 7, .899f},
        {{"速度　 ", "係数", "     "}, 4, 6, 0},      {{"歯数　 ", "係数", "     "}, 4, 6, 0},
        {{"所要   ", "張力", "kgf  "}, 4, 7, 0},      {{"張力   ", "安全率", "     "}, 4, 8, 0},
        {{"軸間   ", "距離", "mm   "}, 4, 7, 0},      {{"ﾘﾝｸ    ", "数  ", "     "}, 4, 5, .899f},
        {{"軸間   ", "距離", "mm   "}, 4, 7, .899f},  {{"負荷側 ", "Doo", "mm   "}, 4, 8, 0},
        {{"ｽﾍﾟｰｽ  ", "    ", "mm   "}, 4, 7, 0},
    };
    // clang-format on
    for (int j = 1; j <= 15; ++j) fw::setPrintColumn(j, columns[j - 1]);
}

// The heading rule 5 mm above the table, ticks up from its top edge.
void headingRule(float y0, std::initializer_list<float> edges) {
    fw::LineX(.333f, fw::Col_X(1), y0 - 5, fw::Col_X(16));
    // Gi works with the kit's global scale and origin, so they are zeroed for the ticks and put
    // back afterwards; without that, whatever is drawn next would lose its scale. Gi gets its
    // heights as 184 minus the page's y: for y0 = 85 a tick runs from 99 to 104.
    const float ko = drawing::Ko, xoo = drawing::Xoo, yoo = drawing::Yoo;
    drawing::Ko = 0, drawing::Xoo = 0, drawing::Yoo = 0;
    for (float x : edges) drawing::Gi(1.0001f, x, 184 - y0, x, 184 - (y0 - 5));
    drawing::Ko = ko, drawing::Xoo = xoo, drawing::Yoo = yoo;
}

void Print_R(const DriveTable& t, float y0) {
    // Set before the test for an empty table, so the count is 0 when the message that quotes it
    // appears.
    fw::Ri_MAX = static_cast<int16_t>(t.rows.size());
    if (t.rows.empty()) {
        svc::services().msgBox(std::string("ﾌﾟﾘﾝﾄする結果がありません") + "\r\r" + "Ri_MAX = 0 And R_(0, 0) = 0",
                               svc::kOkOnly, "Private Sub Print_R");
        return;
    }
    const int n = static_cast<int>(t.rows.size());
    bool short_ = false;
    for (int k = 1; k <= n; ++k) {
        const DriveRow& d = t.rows[static_cast<std::size_t>(k - 1)];
        const float cells[] = {d.Z1,     d.Z2,   d.No, d.P, d.Fa,  d.V,     d.Kv,  d.Kz, d.Freq,
                               d.safety, d.Cmin, d.Lp, d.C, d.Doo, d.space, d.Do1, d.Do2};
        // R_ takes all 17 values, O_ only the 15 that have a print column; Do1 and Do2 are
        // therefore kept in R_ but not printed. Rows start at 1 for each table, so after several
        // tables R_ begins with the rows of the last one.
        for (int j = 1; j <= 17; ++j) fw::R_(k, j) = cells[j - 1];
        for (int j = 1; j <= 15; ++j) fw::O_(k, j) = cells[j - 1];
        // The largest chain standing in for one that carries the tension.
        if (!d.sufficient) fw::Row_Color(k) = 1, short_ = true;
    }
    setColumns();
    // True for r = 4, 7, 10 and so on, which sets the rows off in threes; r >= 4 keeps row 1 out,
    // where the remainder is 0 as well.
    fw::setRowRules(1, n, [](int r) { return r >= 4 && (r - 1) % 3 == 0; });
    fw::PrintJL_2(kTableX, y0, 10, 0, 3, -1, n, 15);
    fw::Moji_XY(3, fw::Col_X(1) + 1, y0 - 2, 10, "ｽﾌﾟﾛｹｯﾄ歯数");
    if (t.strands == 1)
        fw::Moji_XY(1, fw::Col_X(5) + 1, y0 - 2, 10, std::string(" 1") + " 列  ﾁｪｰﾝ");
    else
        fw::Moji_XY(1, fw::Col_X(4) + 4, y0 - 2, 10,
                    fw::NumTextSigned(t.strands) + " 列  ﾁｪｰﾝ    多列係数 = " + num(t.factor));
    fw::Moji_XY(3, fw::Col_X(11) + 1, y0 - 2, 10, "所要値");
    fw::Moji_XY(3, fw::Col_X(13) + 5, y0 - 2, 10, "  決定値");
    headingRule(y0, {fw::Col_X(1), fw::Col_X(3), fw::Col_X(11), fw::Col_X(12), fw::Col_X(16)});
    fw::Row_Flag_Clr();
    if (short_) fw::Moji_XY(1, fw::Col_X(16) + 2, y0 + 4, 10, "赤: 許容張力 不足");
}

bool catalogExample(const DriveInputs& in) {
    return in.T == 360 && in.nL == 20 && in.is == 2.533f && in.DooMax == 500 && in.Z1min == 15 && state.use == 2 &&
           state.lastMenu == 3;
}

void writeCatalogNote() {
    const CatalogNote n = catalogNote();
    fw::Moji_XY(1, 16, 126, 11, "所要 負荷ﾄﾙｸ について");
    fw::Moji_XY(0, 61, 126, 10, "(ﾒﾆｭｰﾊﾞｰの Sample 2 を ｸﾘｯｸした時のみ表示)");
    fw::Moji_XY(0, 16, 132, 10,
                std::string("ｶﾀﾛｸﾞでは  ﾁｪｰﾝにかかる負荷 = 1700(kgf)、負荷側 ｽﾌﾟﾛｹｯﾄPCD = 461.37、") +
                    "回転速度 = 20 (rpm) です。");
    fw::Moji_XY(0, 16, 137, 10, "この条件で計算すると、ﾄﾙｸ = " + num(n.torque) + " (kgf*m) になり、");
    fw::Moji_XY(0, 16, 142, 10,
                "所要動力 = " + num(n.power) + " (kw)、定格出力 = " + num(n.rating) + " (kw) になります。");
    fw::Moji_XY(
        0, 16, 148, 10,
        std::string("ところが、RS120 の 歯数 = 15、回転数 = 50 (rpm) の 時 の ") + "伝導能力は 8.98 (kw) です。");
    fw::Moji_XY(0, 16, 153, 10, "定格出力 = " + num(n.rating) + " (kw) の時は RS140 でないと 伝導能力が足りません。");
    // The 392 is the catalog's pull at half the pitch circle: 1700 kgf * 461.37 mm / 2 = 392
    // kgf*m, rounded. It is fixed text, like the 360 that catalogExample tests for, so the two
    // must be changed together.
    fw::Moji_XY(3, 16, 159, 10, "従って、ｲﾝﾌﾟｯﾄ ﾃﾞｰﾀ の 所要 負荷ﾄﾙｸ は、392 でなく 360 にしています。");
    fw::Moji_XY(0, 16, 165, 10,
                "N1=15 の時  392 / 360 * 所要張力 / (使用係数*速度係数*歯数係数) =" + num(n.tension) + " です。");
}

}  // namespace

void Calc() {
    fw::PubObj = &Form1;
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    // The service factor needs a use, so the first option is taken when none is chosen. state.use
    // is written by optKuse_Click, which goes on to Inp_Chk_Next; inCalc is true meanwhile, and is
    // passed on there to tell that a calculation is already under way.
    if (state.use < 1) {
        state.inCalc = true;
        if (pm::Control* o = Form1.find("optKuse", 1)) o->setValue(1);
        state.inCalc = false;
    }
    if (!readInputs(state.inputs)) return;
    hide(names::fraRef);
    fw::Cls_Clr(Form1);
    chain_service::showUseExamples(Form1, false);
    ++fw::nCALC;
    // Zeroed ahead of the two early exits below, so they don't leave the row count of the previous
    // result standing. Print_R sets it anew for each table.
    fw::Ri_MAX = 0;
    state.result = selectDrive(state.inputs);
    const DriveResult& r = state.result;
    if (r.teethTooFew) {
        svc::services().msgBox("駆動側 ｽﾌﾟﾛｹｯﾄ歯数 は 3 以上 にして下さい。", svc::kOkOnly, "Calc");
        Sousa("End");
        return;
    }
    if (r.noMotor) {
        Sousa("End");
        return;
    }
    fw::Moji_XY(3, 100, 71, 10, "使用係数 = " + num(state.inputs.Ks));
    fw::Moji_XY(0, 147, 71, 10, "ﾘﾝｸ数が偶数になる様に計算");
    fw::Moji_XY(3, 100, 76, 10, "ﾓｰﾀ 所要出力 " + num(fw::Pround(r.Preq, 1)) + " (kw)");
    fw::Moji_XY(3, 147, 76, 10, "ﾓｰﾀ 定格出力 " + num(r.Pm) + " (kw)");
    // Each table gets 25 mm: the first stands at y0 = 85, the second at 110. The step is added
    // before printing, hence the start at 60.
    float y = 60;
    for (const DriveTable& t : r.tables) {
        y += 25;
        Print_R(t, y);
    }
    // After a sample, the sketch of a drive of that speed.
    if ((state.lastMenu == 2 || state.lastMenu == 3) && !r.tables.empty() && !r.tables.back().rows.empty()) {
        // The last row of the last table decides, and the test above makes sure that both exist.
        // It compares exactV, not the V that is printed; exactly 50 still gets the low-speed
        // sketch.
        if (r.tables.back().rows.back().exactV <= 50)
            lowSpeedSketch();
        else
            highSpeedSketch();
    }
    if (catalogExample(state.inputs)) writeCatalogNote();
    Sousa("End");
}

}  // namespace sprocket_drive_general
