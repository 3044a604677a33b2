// The main window: direction, input rows with their checks and guidance,
// the load calculation and the way to the selection window.
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/typed_numbers.h"
#include "fw/waiting.h"
#include "fw/window_commands.h"
#include "linear_motion/linear_guide_catalog.h"
#include "program.h"
#include "rail_carriage_sizer.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace rail_carriage_sizer {

// Shared by all handlers of the window: the travel chosen, the last row in use, the spacings for
// the range questions, and the inputs and result of the last calculation for the selection window.
MainState state;

// clang-format off
const float kVerticalSample[20] = {0, 1000, 5, 0.05f, 0.15f, 300, 0, 0,
                                   100, 0, 80, 280, 200, 0, 50, 150, 100, 0, 50, 250};
// clang-format on

namespace {

namespace names = fw::names;

void resetState() { state = {}; }
RESETS_ENTRY("rail_carriage_sizer main window", resets::Layer::Programs, &resetState);

constexpr int kRows = 19;
pm::Control* ctl(std::string_view name, int index = -1) { return Form1.find(name, index); }
pm::Control* box(int i) { return ctl(names::txtInp, i); }

void show(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = ctl(name, index)) c->setVisible(visible);
}
void setText(std::string_view name, int index, const std::string& text) {
    if (pm::Control* c = ctl(name, index)) c->setText(text);
}
void setFore(std::string_view name, int index, int colour) {
    if (pm::Control* c = ctl(name, index)) c->setForeColor(fw::Color_N(static_cast<int16_t>(colour)));
}
bool ticked(int k) {
    pm::Control* c = ctl("chkWork", k);
    return c && c->value() != 0;
}
void tick(int k, bool on) {
    if (pm::Control* c = ctl("chkWork", k)) c->setValue(on ? 1 : 0);
}
// A missing box counts as filled. Inp_Chk_Next depends on that, since it dereferences the box of
// the first empty row without another test.
bool empty(int i) {
    pm::Control* b = box(i);
    return b && fw::trimSpaces(b->text()).empty();
}
float boxValue(int i) {
    pm::Control* b = box(i);
    return fw::boxValue(b);
}

// typ is 1 for horizontal, 2 for vertical and 0 before a choice, so this also answers false while
// nothing is chosen.
bool verticalTravel() { return state.typ == 2; }

// The horizontal sample, from the boxes' design texts.
float horizontalSample[kRows + 1] = {};

// The sample value of row i in the travel chosen (Inp_Def follows it).
float sampleValue(int i) { return fw::Inp_Def(i); }

// Every command of this window runs as a sequence on it: one chosen while
// the check display waits ends that first.
void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

// ---- guidance ----

const char* const kGridNames[] = {"ワ－ク 質量",   "ワ－ク dL",   "ワ－ク dB",   "ワ－ク dZ",
                                  "テ－ブル 質量", "テ－ブル dL", "テ－ブル dB", "テ－ブル dZ",
                                  "受け台 質量",   "受け台 dL",   "受け台 dB",   "受け台 dZ"};

// The key is "txtInp" followed by the row number, so dropping six letters of "txtInp12" leaves 12.
// Rows from 8 on take their name from the grid list, where row 8 is entry 0.
void inputRowLines(const std::string& key, fw::GuideLines& g) {
    const int i = static_cast<int>(fw::Val(key.substr(6)));
    if (i < 1 || i > kRows) return;
    g(1) = (i <= 7 ? fw::enterRowLine(Form1, i) : std::string(kGridNames[i - 8]) + " を 入力して下さい");
    if (i == 6) g(2) = "ガイド感覚";
    if (i == 7) g(2) = "L,B は センタから ボ－ルネジまでの距離";
    // The place is set for each row, not only for row 7, because the control would otherwise stay
    // where row 7 put it.
    if (pm::Control* second = ctl(names::lblSousa, 2)) {
        if (i == 7)
            second->move(65, 1);
        else
            second->move(15, 6);
    }
    // Without a chosen travel there is no sample to promise, as optTyp_Click loads the sample that
    // belongs to the choice.
    if (fw::AN_Mode == -1 && state.typ != 0)
        g(3) = "数値を入れずに Enter を ｸﾘｯｸ すると " + fw::NumTextSigned(sampleValue(i)) + " が 入力 されます";
}

void clickLine(const char* what, fw::GuideLines& g) {
    g(1) = std::string(what) + " を 指定して下さい";
    g(3) = std::string("ﾏｳｽの矢印を ") + what + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
}

// Built once, on the first call. The keys are the strings handed to Sousa; "txtInp" is matched as
// a prefix, so one entry serves all the rows.
const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "Typ", .lines = [](const std::string&, fw::GuideLines& g) { clickLine("移動方向", g); }},
                {.key = "Work",
                 .lines = fw::fixedLines({"ﾜ-ｸ 積載状況 に ﾁｪｯｸを 入れて下さい", "両方に ﾁｪｯｸを入れても OK です"})},
                {.key = "End_Inp",
                 .lines = fw::fixedLines({std::string("変更がなければ 計算") + " を ｸﾘｯｸして下さい"})},
                {.key = "Calc",
                 .lines = fw::fixedLines({std::string("数値の変更 が なければ ｶﾞｲﾄﾞ 選定") + " を ｸﾘｯｸして下さい"})},
                {.key = "txtInp", .prefix = true, .lines = inputRowLines},
            },
        .title = "Sub Sousa",
        .unknownFocusToEsc = false,
    };
    return kTable;
}

// ---- input rows ----

// Refused values of row i: zero (and below for the stroke and the times).
bool refused(int i, float v) {
    // Rows 1 to 4 are the stroke and the three times, 5 and 6 the spacings, 8 and 12 the masses of
    // work and table. The cradle's mass, row 16, may be 0. Row 6 holds only a dash in vertical
    // travel, so it is not refused there.
    switch (i) {
        case 1:
        case 2:
        case 3:
        case 4: return v <= 0;
        case 5:
        case 8:
        case 12: return v == 0;
        case 6: return !verticalTravel() && v == 0;
        default: return false;
    }
}

bool outside(float v, float lo, float hi) { return v < lo || v > hi; }

// Values that are asked about before they are taken.
bool unusual(int i, float v) {
    const bool h = !verticalTravel();
    switch (i) {
        case 1: return outside(v, 10, 10000);
        case 2: return outside(v, 1, 100);
        case 3:
        case 4: return outside(v, 0.01f, 100);
        case 5: return outside(v, 100, 2000);
        case 6: return h && outside(v, 100, 2000);
        case 7: return h && std::fabs(v) > 1000;
        case 8:
        case 12:
        case 15: return outside(v, 1, 100000);
        case 9:
        case 13:
        // An offset of more than half the spacing puts the part's centre of gravity outside the
        // blocks. With L = 300, a dL beyond 150 either way is asked about. The spacing is the one
        // last accepted in row 5.
        case 17: return h && outside(v, -state.lKey / 2, state.lKey / 2);
        case 10:
        case 14:
        case 18: return h && outside(v, -state.bKey / 2, state.bKey / 2);
        case 11: return outside(v, 1, 1000);
        default: return false;
    }
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = linear_motion::d_rail_carriage_sizer,
                            .settings =
                                [] {
                                    state.inpLast = kRows;
                                    fw::nInp_M = 4;
                                    // The horizontal sample is the boxes' design text.
                                    for (int i = 1; i <= kRows; ++i) {
                                        // The design text has to be read before the box is cleared
                                        // two lines on, or the horizontal sample would be lost.
                                        // optTyp_Click takes it from this array each time
                                        // horizontal travel is chosen.
                                        horizontalSample[i] = boxValue(i);
                                        fw::Inp_Def(i) = horizontalSample[i];
                                        setText(names::txtInp, i, "");
                                    }
                                },
                            .title = std::string("機械要素 の 選定    ") + "( SI 単位 )",
                            .reset = Re_Input,
                        });
    state.inpLast = kRows;
    for (int i = 1; i <= kRows; ++i) setText(names::txtInp, i, "");
}

void gotFocus(int i) {
    Sousa("txtInp" + fw::NumText(i));
    if (i > 7) {
        if (pm::Control* b = box(i)) b->setBackColor(fw::Color_N(4));
        // Rows 8 to 19 form a grid of three parts by four values; captions 8 to 10 head the parts
        // and 12 to 15 the values. Row 14 lights caption 8 + 6 / 4 = 9 and caption 12 + 6 % 4 =
        // 14, the table's dB.
        setFore(names::txmInp, 8 + (i - 8) / 4, 3);
        setFore(names::txmInp, 12 + (i - 8) % 4, 3);
        return;
    }
    fw::Inp_GotFocus(i);
    if (i >= 5) setFore(names::txmInp, i, 1);
}

void lostFocus(int i) {
    fw::Inp_LostFocus(i);
    // The grid's heads show only the box being entered.
    if (i > 7) {
        setFore(names::txmInp, 8 + (i - 8) / 4, 9);
        setFore(names::txmInp, 12 + (i - 8) % 4, 9);
    }
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

// Takes the entry of row i in stages: fill in the sample, check that it is finite, refuse, ask,
// then store and go on. A stage that fails returns before Inp_Chk_Next, so the entry does not
// advance to another row.
void inputRowEnter(int i) {
    pm::Control* b = box(i);
    if (!b || i < 1 || i > kRows) return;
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    fw::Sousa_Hide_5();
    b->setBackColor(fw::Color_N(0));
    if (empty(i) && (fw::AN_Mode == -1 || fw::Inp_Def_Flag(i) == -1)) b->setText(fw::NumTextSigned(sampleValue(i)));
    if (!std::isfinite(boxValue(i))) {
        // Beyond the single range: no number this row could take.
        fw::Msg_Prompt = fw::typedValuePrompt(i) + "\r\r数値 が 大きすぎます";
        fw::Obj_Txm = names::txmInp;
        fw::Obj_Txt = names::txtInp;
        fw::Inp_NG(i, boxValue(i));
        return;
    }
    if (i <= 7) b->setText(fw::Str_Keta8(boxValue(i)));
    // Read again after the text may have been rewritten, so the checks and the stored spacing use
    // the number the box now shows.
    const float v = boxValue(i);
    if (refused(i, v)) {
        fw::refuseAsTyped(i, v);
        return;
    }
    if (unusual(i, v) && !fw::confirmUnusual(i, v)) return;
    // Stored only once the value has been accepted, because unusual measures the later offsets
    // against these two.
    if (i == 5) state.lKey = v;
    if (i == 6) state.bKey = v;
    if (verticalTravel()) {
        // The dashes keep rows 6 and 7 from counting as empty, so Inp_Chk_Next does not stop at
        // boxes that are hidden in vertical travel.
        setText(names::txtInp, 6, "-");
        setText(names::txtInp, 7, "-");
        if (i == 5)
            if (pm::Control* work = box(8)) Form1.setFocus(*work);
    }
    Inp_Chk_Next();
}

// Decides what the window needs next: a travel, then the work's ticks in vertical travel, then the
// first empty row, then the calculation. It is called after each accepted entry or choice and
// leaves at the first thing outstanding.
void Inp_Chk_Next() {
    fw::PubObj = &Form1;
    setFore("fraTyp", -1, 9);
    setFore("fraWork", -1, 9);
    if (state.typ == 0) {
        setFore("fraTyp", -1, 3);
        Sousa("Typ");
        return;
    }
    if (verticalTravel() && state.workChk == 0) {
        setFore("fraWork", -1, 3);
        Sousa("Work");
        return;
    }
    for (int i = 1; i <= state.inpLast; ++i) {
        fw::Inp_LostFocus(i);
        if (i >= 5 && i <= 7) setFore(names::txmInp, i, 1);
    }
    for (int i = 1; i <= state.inpLast; ++i)
        if (empty(i)) {
            Form1.setFocus(*box(i));
            return;
        }
    // After one successful calculation a complete set of rows is calculated again at once. Before
    // that, the button is offered instead.
    if (fw::nCALC > 0) {
        Calc_Guide_Load();
        return;
    }
    Sousa("End_Inp");
    show(names::cmdCalc, true);
}

void optTyp_Click(int index) {
    pm::Control* option = ctl("optTyp", index);
    if (!option || option->value() == 0) return;
    fw::Sousa_Hide_5();
    state.typ = index;
    // Must be 0 before Inp_Chk_Next runs below, or complete rows would be calculated without the
    // button being pressed.
    fw::nCALC = 0;
    Draw_Guide_Figs();
    show("cmdSentei", false);
    show(names::cmdCalc, false);
    const bool h = index == 1;
    for (int i = 1; i <= kRows; ++i) {
        setText(names::txtInp, i, "");
        // The hints and an empty Enter in guidance mode take this travel's sample.
        fw::Inp_Def(i) = h ? horizontalSample[i] : kVerticalSample[i];
    }
    // Horizontal travel stops at row 15, which leaves out the cradle's rows 16 to 19. Inp_Chk_Next
    // looks for empty boxes only up to this row.
    state.inpLast = h ? 15 : kRows;
    for (std::string_view name : {names::txmInp, names::txtInp, names::txdInp}) {
        show(name, h, 6);
        show(name, h, 7);
    }
    show("fraWork", !h);
    show(names::txmInp, !h, 10);
    for (int i = 16; i <= 19; ++i) show(names::txtInp, !h, i);
    if (h) {
        setText(names::txmInp, 13, "dL");
    } else {
        // B, the screw offset and the three dL values play no part in the vertical loads. The dash
        // marks them as filled, so that entry passes over them.
        for (int i : {6, 7, 9, 13, 17}) setText(names::txtInp, i, "-");
        setText(names::txmInp, 13, "-");
    }
    Inp_Chk_Next();
}

// Keeps at least one direction ticked. Unticking 1 while 2 is off turns 2 on; unticking 2 while 1
// is off turns 2 back on, and the second test then finds nothing to do. workChk records that the
// question has been answered.
void chkWork_Click(int) {
    state.workChk = 1;
    if (!ticked(1)) tick(2, true);
    if (!ticked(2)) tick(1, true);
    Inp_Chk_Next();
}

void Re_Input() {
    fw::PubObj = &Form1;
    fw::nCALC = 0;
    fw::Ri_MAX = 0;
    fw::Cls_Use();
    state.typ = 0;
    show("cmdSentei", false);
    show(names::cmdCalc, false);
    // The buttons are cleared before the figures are drawn, because Draw_Guide_Figs reads them and
    // would otherwise draw the former choice at full size. The typed rows stay until a travel is
    // chosen.
    for (int k = 1; k <= 2; ++k)
        if (pm::Control* o = ctl("optTyp", k)) o->setValue(0);
    Draw_Guide_Figs();
    Inp_Chk_Next();
}

LoadInputs readInputs() {
    LoadInputs in;
    in.travel = verticalTravel() ? Travel::Vertical : Travel::Horizontal;
    in.S = boxValue(1);
    in.T_Way = boxValue(2);
    in.T_Acc = boxValue(3);
    in.T_Dec = boxValue(4);
    in.L = boxValue(5);
    in.B = boxValue(6);
    in.dBS = boxValue(7);
    Part* parts[] = {&in.work, &in.table, &in.cradle};
    for (int p = 0; p < 3; ++p) {
        // Four boxes per part in the order mass, dL, dB, dZ: the work starts at 8, the table at
        // 12, the cradle at 16.
        const int first = 8 + 4 * p;
        *parts[p] = {boxValue(first), boxValue(first + 1), boxValue(first + 2), boxValue(first + 3)};
    }
    if (verticalTravel()) {
        in.workUp = ticked(1);
        in.workDown = ticked(2);
    }
    return in;
}

// Inputs and result stay in local variables until the calculation has succeeded. The figures are
// then redrawn, the tables filled and printed, and the way to the selection window opened.
void Calc_Guide_Load() {
    fw::PubObj = &Form1;
    if (state.typ == 0) {
        Sousa("Typ");
        return;
    }
    const LoadInputs in = readInputs();
    const LoadResult r = carriageLoads(in);
    if (r.error != LoadError::None) {
        // Refused before anything changes: the page keeps the last loads.
        svc::services().msgBox(loadErrorText(r.error, in), svc::kExclamation, "Sub Calc_Guide_Load");
        return;
    }
    if (pm::Control* esc = ctl(names::txtEsc)) Form1.setFocus(*esc);
    show(names::cmdCalc, false);
    Draw_Guide_Figs();
    // The check display appears only in guidance mode, and only if the last menu choice matches
    // the travel calculated: 2 for horizontal, 3 for vertical.
    const int sample = r.travel == Travel::Horizontal ? 2 : 3;
    if (fw::AN_Mode == -1 && state.lastMenu == sample) {
        drawCheckDisplay(in, r);
        fw::Wait_Sec(5);
    }
    // Assigned after the wait, so while the check display is up the state still holds the previous
    // calculation.
    state.inputs = in;
    state.result = r;
    fw::Ri_MAX = static_cast<int16_t>(r.rows);
    // Copies the loads into the shared tables before Print_R is called: the label in column 0,
    // blocks No.1 to No.4 in columns 1 to 4.
    for (int row = 1; row <= r.rows; ++row) {
        fw::R_Txt(row, 0) = r.label[row];
        for (int i = 1; i <= 4; ++i) fw::R_(row, i) = r.load[row][i];
    }
    fw::V_(0, 1) = r.Pm;
    fw::V_(0, 2) = r.Pmax;
    Print_R();
    show("cmdSentei", true);
    Sousa("Calc");
    // Counted only on success; from now on Inp_Chk_Next recalculates by itself whenever the rows
    // are complete.
    ++fw::nCALC;
}

// Hands over stroke, largest mean load and largest load through the shared V_ row 0. All three
// come from the stored calculation, so figures typed since then do not count. The window is
// unloaded before it is shown, so it does not keep standing with earlier loads.
void openSelection() {
    // The loads of the last calculation, whatever the drawing did to V_.
    fw::V_(0, 0) = state.inputs.S;
    fw::V_(0, 1) = state.result.Pm;
    fw::V_(0, 2) = state.result.Pmax;
    Form2_rail_carriage_sizer.unload();
    Form2_rail_carriage_sizer.show();
}

// Clicks and Enter run as sequences on the window, while load and focus events call their handlers
// directly. The inner lambdas capture the index by value, so the queued work does not depend on
// the handler's parameter still existing.
void wireHandlers(pm::Page& form) {
    form.on(pm::Event::Load, "", startUp);
    form.on(pm::Event::GotFocus, names::txtInp, gotFocus);
    form.on(pm::Event::LostFocus, names::txtInp, lostFocus);
    form.onKey(names::txtInp, fw::enterRunsOnWindow(form, inputRowEnter));
    form.on(pm::Event::Click, "optTyp", [](int i) { command([i] { optTyp_Click(i); }); });
    form.on(pm::Event::Click, "chkWork", [](int i) { command([i] { chkWork_Click(i); }); });
    form.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc_Guide_Load); });
    form.on(pm::Event::Click, "cmdSentei", [](int) { command(openSelection); });
    form.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

}  // namespace rail_carriage_sizer
