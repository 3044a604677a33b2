/*
 * Holds the state shared with the calculation and drawing code and steers the input of Form1.
 * Enter in a number box runs inputRowEnter, which tidies and checks the value; it and the option
 * buttons lead to kF_Set, which asks for the first thing still missing or goes on to Calc. Sousa
 * shows the guidance for each stage by key. Re_Input brings the window back to its starting stage,
 * and wireHandlers connects all of this to the page's events.
 */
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
#include "fw/page_design.h"
#include "fw/page_reset.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/template_rows.h"
#include "fw/window_commands.h"
#include "fw/window_handlers.h"
#include "gear_drives/gear_drawings.h"
#include "gears/cycloidal_reducer_catalog.h"
#include "gears/helical_gear_catalog.h"
#include "pinion_reducer_match.h"
#include "program.h"
#include "resets/registry.h"

namespace pinion_reducer_match {

WindowState win;
// Inputs of the last calculation that passed the input check. The drawing reads these and not the
// boxes, so later typing does not alter it.
GearPairInputs lastInputs;
GearPair lastPair;

namespace {

namespace names = fw::names;

constexpr int kRows = 4;

// Puts all three shared objects back to their initial values; the entry below registers it with
// the reset registry.
void clearState() {
    win = {};
    lastInputs = {};
    lastPair = {};
}
RESETS_ENTRY("pinion_reducer_match", resets::Layer::Programs, &clearState);

// The side list: five columns of 30 labels right of the frame line.
constexpr double kSideListLefts[] = {206, 216, 231, 246, 261};

// The inputs each row takes without asking.
struct Range {
    float low, high;
    // When set, the lower limit itself counts as outside.
    bool lowOpen;
};
// Indexed by input row, with entry 0 as a filler. Row 4 takes 8.1 but not 8, while row 1 takes
// exactly 0.5.
constexpr Range kAccepted[kRows + 1] = {{}, {.5f, 50, false}, {10, 2000, false}, {20, 246, false}, {8, 100, true}};

void showForm1(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

void loadCatalogs() {
    gears::Gear_Data_Set();
    gears::Gear_Z_Set();
    gears::d_Red_Mkr_Rate();
    gears::d_Red_Mkr_Dim();
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = loadCatalogs,
                            .settings = [] { fw::rowsWithDefaults(kRows); },
                            .title = std::string("ﾒｰｶｰ_ヘリカルギアの選定　　") + "( 重力 単位 )",
                            .reset = Re_Input,
                        });
    // The name the printed header and the read-me page showForm1.
    fw::Pro_Name += " (ﾍﾘｶﾙ ｷﾞｱ)";
}

void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

void inputRow(const std::string& key, fw::GuideLines& g) {
    // The key is the box name with its row number; dropping the six letters of txtInp turns
    // txtInp3 into 3.
    const int i = static_cast<int>(fw::Val(key.substr(6)));
    g(1) = fw::enterRowLine(Form1, i);
    fw::rowDefaultLine(i, g);
    if (i == 3) fw::Ref_Txt(1) = "負荷側 外径 max は 246 (mm) です";
}

std::function<void(const std::string&, fw::GuideLines&)> chooseLines(std::string what) {
    // Captures the text by value, because the function lives on in the static guide table after
    // this call has returned.
    return [what](const std::string&, fw::GuideLines& g) {
        g(1) = what + " を 指定して下さい";
        g(3) = "ﾏｳｽの矢印を " + what + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
    };
}

const fw::GuideTable& guideTable() {
    // Built once, on first use. The keys must match the strings passed to Sousa, and txtInp is a
    // prefix because a row number follows it.
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "txtInp", .prefix = true, .lines = inputRow},
                {.key = "Hz", .focusToEsc = true, .lines = chooseLines("周波数")},
                {.key = "kF_Gendouki", .focusToEsc = true, .lines = chooseLines("原動機側からの負荷")},
                {.key = "kF_Hidouki", .focusToEsc = true, .lines = chooseLines("被動機械")},
                fw::toCalculateGuide(),
                {.key = "End_2",
                 .focusToEsc = true,
                 .lines = fw::fixedLines(
                     {std::string("変更がなければ 駆動側 ギア の 採用 の ○ で ") + "歯数を指定して下さい", "", "", "",
                      "C～C の ｾﾝﾀ間距離 に 注目"})},
                {.key = "optUse",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("作図") + " を ｸﾘｯｸして下さい"})},
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

// The index of the set option of a group (first..last), 0 when none.
int chosen(const char* name, int first, int last) {
    // Since 0 reports that nothing is set, the groups must number their buttons from 1 upwards.
    for (int i = first; i <= last; ++i)
        if (pm::Control* o = Form1.find(name, i); o && o->value() != 0) return i;
    return 0;
}

bool inside(int i, float v) {
    // Reads the table without checking i; inputRowEnter has already limited it to 1 to kRows.
    const Range& r = kAccepted[i];
    return (r.lowOpen ? v > r.low : v >= r.low) && v <= r.high;
}

}  // namespace

// The first index is the driver's class, the second that of the driven machine; driver 2 with
// driven 3 gives 2. Row 0 and column 0 are fillers so that the button numbers index directly, and
// a class outside 1 to 3 gives 0.
float serviceFactor(int driver, int driven) {
    static constexpr float kTable[4][4] = {{}, {0, 1, 1.25f, 1.75f}, {0, 1.25f, 1.5f, 2}, {0, 1.5f, 1.75f, 2.25f}};
    if (driver < 1 || driver > 3 || driven < 1 || driven > 3) return 0;
    return kTable[driver][driven];
}

float inputValue(int i) { return fw::rowValue(Form1, i); }

void Sousa(const std::string& key) {
    fw::showGuide(guideTable(), key);
    // Has to follow showGuide, since it restyles a label of the guidance just shown.
    if (key == "End_2")
        if (pm::Control* l = Form1.find(names::lblSousa, 5)) {
            l->setForeColor(fw::Color_N(3));
            l->setLeft(150);
        }
}

void kF_Set() {
    // The buttons of this group carry the frequency as their index, so each lookup covers a single
    // number.
    win.Hz = chosen("optHz", 50, 50) ? 50 : chosen("optHz", 60, 60) ? 60 : 0;
    if (win.Hz == 0) return Sousa("Hz");
    win.driver = chosen("optGendouki", 1, 3);
    if (win.driver == 0) return Sousa("kF_Gendouki");
    win.driven = chosen("optHidouki", 1, 3);
    if (win.driven == 0) return Sousa("kF_Hidouki");
    win.kF = serviceFactor(win.driver, win.driven);
    if (pm::Control* l = Form1.find("lblkF_NHG")) {
        l->setText("負荷係数 = " + fw::NumTextSigned(win.kF));
        l->setVisible(true);
    }
    // A sample run calculates without the search for empty boxes.
    if (win.sample) return Calc();
    if (fw::focusFirstEmptyRow(Form1, kRows, fw::EmptyBox::Blank)) return;
    // After a first calculation every completed change recalculates at once. Before that the user
    // starts it with the button shown below.
    if (fw::nCALC != 0) return Calc();
    Sousa("End_Inp");
    // A window filled in by hand starts its first calculation here.
    showForm1(names::cmdCalc, true);
}

// Empty: the row's default; then the text as the window writes numbers.
void normalise(int i) {
    pm::Control* b = Form1.find(names::txtInp, i);
    if (!b) return;
    // Pressing Enter in an empty box therefore accepts the default.
    if (fw::trimSpaces(b->text()).empty()) b->setText(fw::NumText(fw::Inp_Def(i)));
    // Only blanks go: a long number in E notation keeps every digit.
    b->setText(fw::dropLeadingBlanks(fw::Str_Keta8(fw::Val(b->text())), 3));
}

void inputRowEnter(int i) {
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    fw::Sousa_Hide_5();
    pm::Control* b = Form1.find(names::txtInp, i);
    // A missing box or a row outside 1 to kRows skips the value check and goes on with the other
    // inputs.
    if (!b || i < 1 || i > kRows) return kF_Set();
    b->setBackColor(fw::Color_N(0));
    normalise(i);
    const float v = inputValue(i);
    // Two levels of check: values that are not finite, zero or negative (8 or less in row 4) are
    // refused outright, while those merely outside kAccepted can be confirmed. In row 2, -1 is
    // refused, but 5 only raises the question because the range starts at 10.
    if (!std::isfinite(v) || v <= (i == 4 ? 8.0f : 0.0f)) {
        fw::refuseAsTyped(i, v);
        return;
    }
    if (!inside(i, v) && !fw::confirmUnusual(i, v)) return;
    kF_Set();
}

void Re_Input() {
    fw::PubObj = &Form1;
    // The count and the sample flag must be cleared before kF_Set at the end; either one could
    // send it into Calc instead of back to the input prompts.
    fw::nCALC = 0;
    win.adopted = 0;
    win.sample = false;
    lastPair = {};
    fw::resetPage(&Form1, fw::kClsHide);
    showForm1("cmdDraw", false);
    showForm1("lblTor_2_e", false);
    for (int i = 1; i <= kRows; ++i) {
        showForm1(names::txmInp, true, i);
        showForm1(names::txtInp, true, i);
        showForm1(names::txdInp, true, i);
        if (pm::Control* b = Form1.find(names::txtInp, i)) b->setText("");
    }
    // Spreads the list labels over five columns of 30, the layout that sideListing's label numbers
    // rely on.
    fw::layOutLabelGrid(Form1, {.columnLefts = kSideListLefts, .lastLabel = 150, .rowShift = 2});
    gears::Gear_Data_Set();
    kF_Set();
}

void wireHandlers(pm::Page& form) {
    form.on(pm::Event::Load, "", startUp);
    form.on(pm::Event::GotFocus, names::txtInp, [](int i) {
        fw::Inp_GotFocus(i);
        // Builds the key that inputRow takes apart again to find the row number.
        Sousa("txtInp" + fw::NumText(i));
    });
    form.on(pm::Event::LostFocus, names::txtInp, [](int i) { fw::Inp_LostFocus(i); });
    form.onKey(names::txtInp, fw::enterRunsOnWindow(form, inputRowEnter));
    for (const char* group : {"optHz", "optGendouki", "optHidouki"})
        form.on(pm::Event::Click, group, [](int) { command(kF_Set); });
    form.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc); });
    form.on(pm::Event::Click, "cmdDraw", [](int) { command(Sakuzu); });
    form.on(pm::Event::Click, names::cmdPause, [](int) { fw::cmdPause_Click(Form1); });
    form.on(pm::Event::Click, names::optWait, [](int) {
        // optWait_Click needs a variable for its second argument; this window makes no use of the
        // value.
        float unused = 0;
        fw::optWait_Click(Form1, unused);
    });
    // The row number is captured by value, so the work does not depend on the handler's own
    // variables.
    form.on(pm::Event::Click, names::optUse, [](int r) { command([r] { optUse_Click(r); }); });
    form.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

}  // namespace pinion_reducer_match
