/*
 * Runs the input side of the rating page: it reads the speed box and the safety factor bar, judges
 * what was typed and decides whether a calculation follows. Re_Input puts the page back to its
 * empty state, inputRowEnter takes the speed, and Inp_Chk_Next then either offers the calculate
 * button or, once a table has been made, recalculates at once. These steps share fw::nCALC, which
 * counts finished calculations, and Use_No, the adopted row. wireHandlers ties them to the
 * window's events.
 */
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "fw/control_names.h"
#include "fw/fitted_text.h"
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
#include "fw/tables.h"
#include "fw/typed_numbers.h"
#include "fw/window_commands.h"
#include "fw/window_handlers.h"
#include "linear_motion/rod_end_catalog.h"
#include "program.h"
#include "resets/registry.h"
#include "spherical_eye_rating.h"

namespace spherical_eye_rating {

// The design gives this variable's address to both display time controls, and Calc_Rod_End hands
// it to fw::takeDisplayTime, so it must live as long as the page.
float Disp_Time = 0;
// Table row of the adopted size, counted from 1, with 0 for none. Draw_Rod_End halves the drawing
// scale from row 8 on.
int16_t Use_No = 0;

namespace {

namespace names = fw::names;

void clearState() {
    Disp_Time = 0;
    Use_No = 0;
}
RESETS_ENTRY("spherical_eye_rating", resets::Layer::Programs, &clearState);

// The side list: five columns of 30 labels right of the page.
constexpr double kSideListLefts[] = {206, 216, 226, 236, 246};

// Null when the page has no such box, so code that dereferences the result tests it first.
pm::Control* box() { return Form1.find(names::txtInp, 1); }

void showForm1(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = linear_motion::d_spherical_eye_rating,
                            .settings = [] { fw::nInp = 1; },
                            .title = std::string("(SI 単位)") + "(重力 単位)",
                            .reset = Re_Input,
                        });
}

// Every command runs on this window as a sequence.
void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

// The type the drawing would switch to.
void adoptedLines(const std::string&, fw::GuideLines& g) {
    const pm::Control* female = Form1.find("optTyp", 1);
    if (female && female->value() != 0)
        g(1) = "おねじ型の図形にするには、タイプの中の　 ○ NOS を クリック";
    else
        g(1) = "めねじ型の図形にするには、タイプの中の　 ○ NHS を クリック";
}

// Built on the first call, not during static initialisation, because it refers to Form1, which is
// defined in another source file. The keys must match the strings passed to Sousa.
const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                fw::inputRowGuide(Form1),
                fw::toCalculateGuide(),
                {.key = "End_Calc",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"使用条件と負荷から Pmax と Cd を満足する呼びを指定して下さい",
                                          "スクロールバーで安全率を変えると 許容負荷 Pmax,Cd が変わります"})},
                {.key = "optUse", .focusToEsc = true, .lines = adoptedLines},
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

// A speed of 0 or less (or no number) is refused; below 1 or above 1000
// is asked. Returns whether the value is taken.
bool speedAccepted(float n) {
    // The isfinite test is needed for NaN, which compares false with 0 and would pass n <= 0.
    if (!std::isfinite(n) || n <= 0) {
        fw::refuseAsTyped(1, n);
        return false;
    }
    // Both limits are accepted without a question: 1 and 1000 pass, while 0.5 or 1500 depends on
    // the answer to confirmUnusual.
    return (n >= 1 && n <= 1000) || fw::confirmUnusual(1, n);
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

// Reads the box as it stands, confirmed or not, which is why Calc_Rod_End checks the number again.
float speed() {
    pm::Control* b = box();
    return fw::boxValue(b);
}

// The design limits the bar to 2 to 8; 0 comes from here only when the bar is not found.
float safetyFactor() {
    pm::Control* bar = Form1.find("vsc0");
    return bar ? static_cast<float>(bar->value()) : 0.0f;
}

void inputRowEnter(int i) {
    pm::Control* b = box();
    if (!b || i != 1) return;
    // Any key in the row has already hidden the guide's lower lines.
    fw::beginRowEntry(*b, i, fw::EmptyBox::Blank);
    // Read before the box is rewritten, so the check judges the number as typed; a later
    // calculation reads the rewritten text.
    const float n = speed();
    fw::setFittedText(*b, fw::Str_Keta8(n));
    if (!speedAccepted(n)) return;
    Inp_Chk_Next();
}

// After the first finished calculation nCALC is above 0, so a new speed refreshes the table
// without another press of the button.
void Inp_Chk_Next() {
    if (fw::focusFirstEmptyRow(Form1, 1, fw::EmptyBox::Blank)) return;
    if (fw::nCALC > 0) {
        Calc_Rod_End();
        return;
    }
    Sousa("End_Inp");
    showForm1(names::cmdCalc, true);
}

// With Ri_MAX at 0, optUse_Click and optTyp_Click find no row to adopt, and with nCALC at 0 the
// next entry leads to the calculate button again.
void Re_Input() {
    fw::PubObj = &Form1;
    fw::nCALC = 0;
    fw::Ri_MAX = 0;
    Use_No = 0;
    fw::Cls_Hide(Form1);
    showForm1("fraTYP", false);
    showForm1(names::lblRem, false, 6);
    if (pm::Control* guide = Form1.find(names::lblSousa, 2)) guide->setForeColor(0x0000FF);
    if (pm::Control* bar = Form1.find("vscT_Wait")) {
        if (pm::Control* l = Form1.find(names::lblT_Wait, 1)) l->setText(fw::NumText(bar->max()));
        if (pm::Control* l = Form1.find(names::lblT_Wait, 2)) l->setText(fw::NumText(fw::CSng(bar->min() / 10.0)));
    }
    // Five columns of 30 make the 150 of lastLabel, which must agree with the number of labels the
    // design creates.
    fw::layOutLabelGrid(Form1, {.columnLefts = kSideListLefts, .lastLabel = 150, .rowShift = 2});
    showForm1(names::txmInp, true, 1);
    showForm1(names::txtInp, true, 1);
    showForm1(names::txdInp, true, 1);
    if (pm::Control* caption = Form1.find(names::txmInp, 1)) caption->setForeColor(fw::Color_N(9));
    if (pm::Control* b = box()) b->setText("");
    // The bar keeps its position through a reset, so the label is written from it and not from a
    // default.
    if (pm::Control* l = Form1.find("lblVsc0", 1)) l->setText("f =" + fw::NumTextSigned(safetyFactor()));
    if (pm::Control* b = box()) Form1.setFocus(*b);
}

void wireHandlers(pm::Page& form) {
    form.on(pm::Event::Load, "", startUp);
    form.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_7(); });
    fw::wireInputRows(form,
                      {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true, .firstRowKeyHidesGuide = true});
    form.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc_Rod_End); });
    // Called directly and not through command, since the button is shown while Calc_Rod_End is
    // still running as a command itself.
    form.on(pm::Event::Click, names::cmdPause, [](int) { fw::cmdPause_Click(Form1); });
    form.on(pm::Event::Change, "vsc0", [](int) { command(vsc0_Change); });
    // The index is copied into the inner lambda, so the work does not depend on the handler's own
    // parameter still existing.
    form.on(pm::Event::Click, names::optUse, [](int i) { command([i] { optUse_Click(i); }); });
    form.on(pm::Event::Click, "optTyp", [](int) { command(optTyp_Click); });
    form.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

}  // namespace spherical_eye_rating
