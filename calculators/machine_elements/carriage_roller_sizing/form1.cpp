// The main window: the two input rows, the seven option groups taken in a
// fixed order with their guides, and the calculation.
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "carriage_roller_sizing.h"
#include "catalogs/ball_bearings.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/range_refusal.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/typed_numbers.h"
#include "fw/window_commands.h"
#include "program.h"
#include "resets/registry.h"
#include "svc/services.h"
#include "wheel_check.h"
#include "wheel_drawing.h"

namespace carriage_roller_sizing {

// The state the whole window works from: the handlers write single fields, Inp_Chk_Next looks for
// the first one still to be asked, and Calc_Wheel hands them to the wheel check.
WindowValues values;

namespace {

namespace names = fw::names;

// Restores every default, Hw included, whereas Re_Inp carries Hw over.
void resetValues() { values = {}; }
RESETS_ENTRY("carriage_roller_sizing window", resets::Layer::Programs, &resetValues);

constexpr int kRows = 2;
// Not a hard limit: an input row above it is accepted once the user confirms it.
constexpr float kMaxUsual = 10000;
// The hardest rail a hardness box takes (HRC).
constexpr float kHardestRail = 100;
constexpr pm::Colour kTypedBoxColour = 0xFFFFC0;
constexpr int16_t kHighlight = 3, kNormal = 9;
// The start-up hint toward 標準仕様, right of the support-method figures.
constexpr double kHintLeft = 130, kHintTop = 100, kHintPitch = 5;

// The result can be null; the helpers below then do nothing, so a wrong control name shows up as a
// missing effect and not as a crash.
pm::Control* ctl(std::string_view name, int index = -1) { return Form1.find(name, index); }
void show(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = ctl(name, index)) c->setVisible(visible);
}
void focus(std::string_view name) {
    if (pm::Control* c = ctl(name)) Form1.setFocus(*c);
}
float boxValue(std::string_view name, int index = -1) {
    pm::Control* b = ctl(name, index);
    return fw::boxValue(b);
}
void setOption(std::string_view name, int index, bool on) {
    if (pm::Control* o = ctl(name, index)) o->setValue(on ? 1 : 0);
}
bool optionOn(std::string_view name, int index) {
    pm::Control* o = ctl(name, index);
    return o && o->value() != 0;
}

// A frame waiting for its choice: caption bold and blue.
void highlight(std::string_view frame, bool on, int index = -1) {
    if (pm::Control* f = ctl(frame, index)) {
        f->setFontBold(on);
        f->setForeColor(fw::Color_N(on ? kHighlight : kNormal));
    }
}

void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

// ---- guides ----

void clickLines(const char* group, fw::GuideLines& g) {
    g(1) = std::string(group) + " を 指定して下さい";
    g(3) = std::string("ﾏｳｽの矢印を ") + group + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
}

void factorReference() {
    const char* const lines[] = {"運転状態             荷重係数", "衝撃のない円滑運転    1　～1.2",
                                 "普通の運転        　 1.2～1.5", "衝撃､振動を伴う運転   1.5～3"};
    for (int i = 0; i < 4; ++i) fw::Ref_Txt(i + 1) = lines[i];
}

// The lambda keeps group as a bare pointer and the guide table is static, so the argument must be
// a string that lives as long as the program, such as a literal.
fw::GuideEntry groupGuide(std::string_view key, const char* group, bool withFactors = false) {
    return {.key = key, .lines = [group, withFactors](const std::string&, fw::GuideLines& g) {
                clickLines(group, g);
                if (withFactors) factorReference();
            }};
}

fw::GuideEntry enterGuide(std::string_view key, const char* what, const char* second = "") {
    return {.key = key, .lines = fw::fixedLines({std::string(what) + " を 入力して下さい", second})};
}

const fw::GuideTable& guideTable() {
    // Built once, on the first call. The keys are the strings handed to Sousa, so renaming one
    // here means changing the matching calls and the step table in Inp_Chk_Next.
    static const fw::GuideTable kTable{
        .entries =
            {
                fw::inputRowGuide(Form1),
                enterGuide("optHr_s", "硬度 指定値", "硬度 (HRC)"),
                enterGuide("optBwe_s", "接触面 有効幅 指定値"),
                enterGuide("optDwi_s", "ﾎｲ-ﾙ 外径 指定値"),
                enterGuide("optLife_s", "所要 往復寿命 指定値"),
                enterGuide("txtHr", "指定硬度 (HRC)"),
                {.key = "Calc",
                 .lines = fw::fixedLines(
                     {std::string("数値の変更、仕様の変更 がなければ ﾒﾆｭ-ﾊﾞ-のいずれか") + " を ｸﾘｯｸして下さい"})},
                {.key = "End_Inp",
                 .lines = fw::fixedLines({std::string("訂正がなければ 計算") + " を ｸﾘｯｸして下さい"})},
                groupGuide("Ef0", "運転状態", true),
                groupGuide("Ef", "荷重係数", true),
                groupGuide("Hr", "ﾚ-ﾙ"),
                groupGuide("Bwe", "接触面 有効幅"),
                groupGuide("Dwi", "ﾎｲ-ﾙ 外径"),
                groupGuide("Typ", "支持 方法"),
                groupGuide("Life", "所要 往復寿命"),
            },
        .title = "Sub Sousa",
        .unknownFocusToEsc = false,
    };
    return kTable;
}

// ---- option frames ----

void Fra_Reset() {
    // Index 0 is the operating-condition frame, and 1 to 3 are the factor frames, one for each
    // condition. Inp_Chk_Next clears them all here before it lights the one that is waiting.
    for (int i = 0; i <= 3; ++i) highlight("fraEf", false, i);
    for (std::string_view f : {"fraHr", "fraBwe", "fraDwi", "fraTyp", "fraLife"}) highlight(f, false);
}

// Every factor frame hidden and waiting, its options off.
void resetFactorFrames() {
    for (int i = 1; i <= 3; ++i) {
        show("fraEf", false, i);
        highlight("fraEf", true, i);
    }
    for (std::string_view name : {"optEf1", "optEf2", "optEf3"})
        for (int k = 1; k <= 4; ++k) setOption(name, k, false);
}

// The condition number doubles as the index of its factor frame: condition 2 shows fraEf 2, with
// the options of optEf2.
void optEf0_Click(int k) {
    if (!optionOn("optEf0", k)) return;
    values.condition = static_cast<float>(k);
    resetFactorFrames();
    show("fraEf", true, k);
    // A new condition makes the earlier factor stale. Zero fails the "Ef < 1" test in
    // Inp_Chk_Next, so the factor is asked for again.
    values.Ef = 0;
    Inp_Chk_Next();
}

// The factor is read from the option's own caption and not from its index, so editing a caption
// changes the calculation. A caption giving less than 1 would make Inp_Chk_Next ask again.
void optEf_Click(std::string_view name, int k) {
    pm::Control* o = ctl(name, k);
    if (!o || o->value() == 0) return;
    values.Ef = fw::CSng(fw::Val(o->text()));
    show(names::fraRef, false);
    Inp_Chk_Next();
}

// nCALC is 0 until the first calculation after a reset, so changing a value before then calculates
// nothing.
void recalculateWhenShown() {
    if (fw::nCALC > 0) Calc_Wheel();
}

void optHr_Click(int k) {
    if (!optionOn("optHr", k)) return;
    // The third choice only opens the box: values.Hr keeps its old content until Enter is pressed
    // there. The other choices store 5 or 11 at once, then blank and hide the box.
    if (k == 3) {
        show("txtHr", true);
        focus("txtHr");
        Sousa("optHr_s");
        return;
    }
    Sousa("Hr");
    values.Hr = k == 1 ? 5.0f : 11.0f;
    if (pm::Control* b = ctl("txtHr")) b->setText("");
    show("txtHr", false);
    Inp_Chk_Next();
}

void txtHr_Enter() {
    pm::Control* b = ctl("txtHr");
    if (!b) return;
    // A blank box counts as hardness 0, which is in range and is stored as given.
    if (fw::trimSpaces(b->text()).empty()) b->setText("0");
    const float v = boxValue("txtHr");
    if (!std::isfinite(v)) return;
    // The Rockwell C scale ends at 100; far beyond it the hardness fit
    // (cubic in HRC) squared in the contact load runs past single precision.
    if (!(v >= 0 && v <= kHardestRail)) return fw::refuseOutOfRange(*b, "指定硬度 (HRC)", 0, kHardestRail);
    values.Hr = v;
    // The warning does not refuse the value, which is already stored. The limit is the hardness
    // the second option sets, so 11 passes silently and 12 warns.
    if (v > 11) svc::services().msgBox(hardRailWarning(), svc::kOkOnly, fw::Pro_Name);
    highlight("fraHr", false);
    b->setBackColor(fw::Color_N(0));
    highlight("fraBwe", true);
    recalculateWhenShown();
    focus(names::txtEsc);
    // Must follow the recalculation: Calc_Wheel ends by showing its own guide, which this one
    // replaces.
    Sousa("Bwe");
}

// The first choice waits for a typed width; any other stores 1, the mark for a width that is not
// given.
void optBwe_Click(int k) {
    if (!optionOn("optBwe", k)) return;
    if (k == 1) {
        Sousa("optBwe_s");
        show("txtBwe", true);
        focus("txtBwe");
        return;
    }
    values.Bwe = 1;
    Inp_Chk_Next();
}

void txtBwe_Enter() {
    const float v = boxValue("txtBwe");
    if (!std::isfinite(v)) return;
    values.Bwe = v;
    // The message has only an OK button, so a width outside 1 to 100 is pointed out but stays
    // stored.
    if (v < 1 || v > 100)
        svc::services().msgBox("接触面 有効幅 =" + fw::NumTextSigned(v) + "  これでOK?", svc::kOkOnly, fw::Pro_Name);
    highlight("fraBwe", false);
    highlight("fraDwi", true);
    recalculateWhenShown();
    Sousa("Dwi");
}

// Works like the width choice, but also blanks and hides the box, so an earlier typed diameter
// does not stay on show beside the choice of none.
void optDwi_Click(int k) {
    if (!optionOn("optDwi", k)) return;
    if (k == 1) {
        Sousa("optDwi_s");
        show("txtDwi", true);
        focus("txtDwi");
        return;
    }
    Sousa("Dwi");
    values.Dwi = 1;
    if (pm::Control* b = ctl("txtDwi")) b->setText("");
    show("txtDwi", false);
    Inp_Chk_Next();
}

void txtDwi_Enter() {
    const float v = boxValue("txtDwi");
    if (!std::isfinite(v)) return;
    values.Dwi = v;
    highlight("fraDwi", false);
    highlight("fraTyp", true);
    recalculateWhenShown();
}

void optTyp_Click(int k) {
    if (!optionOn("optTyp", k)) return;
    values.Typ_Pin = static_cast<float>(k);
    Inp_Chk_Next();
}

void optLife_Click(int k) {
    if (!optionOn("optLife", k)) return;
    if (k == 0) {
        Sousa("optLife_s");
        show("txmLife", true);
        show("txtLife", true);
        focus("txtLife");
        return;
    }
    if (pm::Control* b = ctl("txtLife")) b->setText("");
    show("txtLife", false);
    // The option indices are 1, 2, 5 and 10, the life in tenths of a million: index 5 gives 0.5,
    // and 10 falls through to 1.0. Index 0 is the typed value handled above.
    values.Life_min = k == 1 ? 0.1f : k == 2 ? 0.2f : k == 5 ? 0.5f : 1.0f;
    Inp_Chk_Next();
}

void txtLife_Enter() {
    pm::Control* b = ctl("txtLife");
    if (!b) return;
    // Blank is refused, but 0 is a valid answer: it gives Life_min 0, which Inp_Chk_Next counts as
    // given because it looks only for values below zero.
    if (fw::trimSpaces(b->text()).empty()) {
        svc::services().msgBox("所要 往復寿命(10^6回)  を 入力 して下さい     ０ でも OK",
                               svc::kOkOnly | svc::kCritical, "txtInp_KeyPress");
        return;
    }
    const float v = boxValue("txtLife");
    if (!std::isfinite(v)) return;
    highlight("fraLife", false);
    values.Life_min = 0.01f * v;
    Inp_Chk_Next();
}

// ---- input rows ----

void inputRowEnter(int i) {
    pm::Control* b = ctl(names::txtInp, i);
    if (!b || i < 1 || i > kRows) return;
    fw::beginRowEntry(*b, i);
    const float typed = boxValue(names::txtInp, i);
    if (!std::isfinite(typed)) {
        fw::refuseAsTyped(i, typed);
        return;
    }
    // The entry is rewritten in its display form and read back, so the value that is tested and
    // stored is the one the box shows.
    b->setText(fw::Str_Keta8(typed));
    const float v = boxValue(names::txtInp, i);
    if (v <= 0) {
        fw::refuseAsTyped(i, v);
        return;
    }
    // If the user declines, the routine ends here and the previously stored load or stroke stays
    // in force.
    if (v > kMaxUsual && !fw::confirmUnusual(i, v)) return;
    (i == 1 ? values.Fw : values.Stw) = v;
    Inp_Chk_Next();
}

// Focus into a box for a typed value: its guide and the typing colour.
void typedBoxFocus(const char* box, const char* key) {
    Sousa(key);
    if (pm::Control* b = ctl(box)) b->setBackColor(kTypedBoxColour);
    if (std::string_view(box) == "txtBwe")
        if (pm::Control* f = ctl("fraBwe")) f->setFontBold(true);
}

void typedBoxLeave(const char* box) {
    show(names::fraRef, false);
    if (pm::Control* b = ctl(box)) b->setBackColor(fw::Color_N(0));
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = catalogs::d_BeaBa,
                            .settings =
                                [] {
                                    fw::rowsWithDefaults(kRows);
                                    fw::Tbl_X0 = 70;
                                    fw::Tbl_Y0 = 50;
                                    pm::Control* first = ctl("fraEf", 1);
                                    // Frames 2 and 3 are laid over frame 1, as only the frame of
                                    // the chosen condition is shown at a time.
                                    for (int i = 2; i <= 3; ++i)
                                        if (pm::Control* f = ctl("fraEf", i); f && first) {
                                            f->setLeft(first->left());
                                            f->setTop(first->top());
                                        }
                                    // Takes the row defaults from what the boxes hold at this
                                    // moment. Re_Inp blanks the boxes, so reading them after it
                                    // would give empty defaults.
                                    for (int i = 1; i <= kRows; ++i) fw::Inp_Def(i) = boxValue(names::txtInp, i);
                                },
                            .title = std::string("機械要素 の 選定    ") + "( 重力 単位 )",
                            .reset = Re_Inp,
                        });
    const char* const hints[] = {"運転状態,係数,ﾚ-ﾙ 等の条件の指定が面倒な時は",
                                 "ﾒﾆﾕｳﾊﾞ-の 標準仕様 を ｸﾘｯｸして下さい"};
    for (int i = 0; i < 2; ++i)
        if (pm::Control* l = ctl(names::lblSousa, 5 + i)) {
            // Labels 5 and 6 carry the two hint lines, at heights 100 and 105.
            l->setText(hints[i]);
            l->move(kHintLeft, kHintTop + kHintPitch * i);
            l->setVisible(true);
        }
}

// The handlers keep box and key as bare pointers, so both must outlive the form; the callers pass
// literals.
void wireTypedBox(pm::Page& form, const char* box, const char* key, void (*enter)()) {
    form.on(pm::Event::GotFocus, box, [box, key](int) { typedBoxFocus(box, key); });
    form.on(pm::Event::LostFocus, box, [box](int) { typedBoxLeave(box); });
    form.onKey(box, [enter](int, int& k) {
        if (k != pm::kKeyEnter) return;
        // The key arrives by reference, and setting it to 0 consumes the Enter before the entry
        // routine runs.
        k = 0;
        command(enter);
    });
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

// Decides what the window asks for next, and is called after most changes. It walks a fixed order
// (input rows, condition, factor, then five groups), lights the first one missing and returns.
// With nothing missing it recalculates if results were already shown, else it offers the
// calculation button.
void Inp_Chk_Next() {
    fw::PubObj = &Form1;
    Fra_Reset();
    if (fw::focusFirstEmptyRow(Form1, kRows)) {
        // The focus may already be there (no focus event): the guide still
        // names the row, not the option group chosen last.
        if (pm::Control* f = Form1.focus(); f && f->name() == names::txtInp) Sousa("txtInp" + fw::NumText(f->index()));
        return;
    }
    if (values.condition < 0) {
        Sousa("Ef0");
        highlight("fraEf", true, 0);
        return;
    }
    // Tested against 1 and not 0, so it catches both the reset value -2 and the 0 that
    // optEf0_Click leaves after a change of condition.
    if (values.Ef < 1) {
        Sousa("Ef");
        // Fra_Reset above has just removed the highlight, so this lights the factor frames again,
        // and it hides all three before the one for the condition is shown.
        resetFactorFrames();
        show("fraEf", true, static_cast<int>(values.condition));
        return;
    }
    struct Step {
        float value;
        const char* key;
        const char* frame;
    };
    // The array order is the order of asking. With Hr at 11 and Bwe still -2, the loop passes the
    // rail, lights fraBwe and stops. A 0, or the 1 that stands for not given, passes as an answer.
    const Step steps[] = {{values.Hr, "Hr", "fraHr"},
                          {values.Bwe, "Bwe", "fraBwe"},
                          {values.Dwi, "Dwi", "fraDwi"},
                          {values.Typ_Pin, "Typ", "fraTyp"},
                          {values.Life_min, "Life", "fraLife"}};
    for (const Step& s : steps)
        if (s.value < 0) {
            Sousa(s.key);
            highlight(s.frame, true);
            return;
        }
    if (fw::nCALC > 0) {
        Calc_Wheel();
        return;
    }
    Sousa("End_Inp");
    show(names::cmdCalc, true);
}

void Re_Inp() {
    fw::PubObj = &Form1;
    // Back at 0, a complete set of values leads to the calculation button again and not straight
    // to a recalculation.
    fw::nCALC = 0;
    for (int i = 1; i <= kRows; ++i) {
        if (pm::Control* b = ctl(names::txtInp, i)) b->setText("");
        if (pm::Control* c = ctl(names::txmInp, i)) c->setForeColor(pm::kBlack);
    }
    Draw_Wheels(0);
    // No box or option group here asks for Hw, so it is saved around the reset of the other
    // values.
    const float Hw = values.Hw;
    values = {};
    values.Hw = Hw;
    Fra_Reset();
    show(names::cmdCalc, false);
    show("fraEf", false, 2);
    show("fraEf", false, 3);
    for (int k = 1; k <= 3; ++k) setOption("optEf0", k, false);
    for (std::string_view name : {"optEf1", "optEf2", "optEf3"})
        for (int k = 1; k <= 4; ++k) setOption(name, k, false);
    // One index range serves four groups of different sizes, because setOption skips an index that
    // has no control.
    for (std::string_view name : {"optTyp", "optHr", "optBwe", "optDwi"})
        for (int k = 0; k <= 3; ++k) setOption(name, k, false);
    for (int k : {0, 1, 2, 5, 10}) setOption("optLife", k, false);
    for (const char* box : {"txtHr", "txtBwe", "txtDwi", "txtLife", "txmLife"}) show(box, false);
    Draw_Wheels(0);
    if (pm::Control* first = ctl(names::txtInp, 1)) Form1.setFocus(*first);
}

// Can run from the button, from Inp_Chk_Next or from a typed box once results are shown. The
// figures are drawn first, then the notes and the check's results.
void Calc_Wheel() {
    fw::PubObj = &Form1;
    focus(names::txtEsc);
    show(names::fraRef, false);
    show(names::cmdCalc, false);
    values.Hw = 50;
    // Passes the chosen support method, 1 or 2, or -1 when neither option is on. This reads the
    // option buttons, while the check below takes values.Typ_Pin, so the two must be kept in step.
    Draw_Wheels(optionOn("optTyp", 1) ? 1 : optionOn("optTyp", 2) ? 2 : -1);
    fw::Moji_XY(1, fw::Tbl_X0 + 44, fw::Tbl_Y0 - 3, -10, "ﾀｲﾔ無しのﾍﾞｱﾘﾝｸﾞは ﾒｰｶｰの6300系の時");
    fw::Moji_XY(3, 14, 170, 10, "安全率は １以上なら OK です");
    c_Wheel_O(values.Typ_Pin, values.Ef, values.Fw, values.Dwi, values.Hw, values.Hr, 250, values.Bwe, values.Stw,
              values.Life_min);
    Sousa("Calc");
    // From here on nCALC is above 0, and a changed option or typed value recalculates without the
    // button.
    ++fw::nCALC;
}

void wireHandlers(pm::Page& form) {
    form.on(pm::Event::Load, "", startUp);
    fw::wireInputRows(form, {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true});
    form.on(pm::Event::Click, "optEf0", [](int k) { command([k] { optEf0_Click(k); }); });
    // The three factor groups share one handler, which needs the group's name as well as the index
    // to find the option that was clicked.
    for (const char* name : {"optEf1", "optEf2", "optEf3"})
        form.on(pm::Event::Click, name, [name](int k) { command([name, k] { optEf_Click(name, k); }); });
    form.on(pm::Event::Click, "optHr", [](int k) { command([k] { optHr_Click(k); }); });
    form.on(pm::Event::Click, "optBwe", [](int k) { command([k] { optBwe_Click(k); }); });
    form.on(pm::Event::Click, "optDwi", [](int k) { command([k] { optDwi_Click(k); }); });
    form.on(pm::Event::Click, "optTyp", [](int k) { command([k] { optTyp_Click(k); }); });
    form.on(pm::Event::Click, "optLife", [](int k) { command([k] { optLife_Click(k); }); });
    // Passes its own guide key, while the other typed boxes reuse the guide shown by the option
    // that opens them.
    wireTypedBox(form, "txtHr", "txtHr", txtHr_Enter);
    wireTypedBox(form, "txtBwe", "optBwe_s", txtBwe_Enter);
    wireTypedBox(form, "txtDwi", "optDwi_s", txtDwi_Enter);
    wireTypedBox(form, "txtLife", "optLife_s", txtLife_Enter);
    form.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc_Wheel); });
    form.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_5(); });
    form.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

}  // namespace carriage_roller_sizing
