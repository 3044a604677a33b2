/*
 * Handles the events of the rating curve window. Choosing a chain, a strand count, a tooth count
 * or a speed leads to Re_Calc_Step, which calculates at once when a chain is known and otherwise
 * asks for one. Chain_No is the shared value that decides this; teeth and speed are read from the
 * bars when needed. wireHandlers ties the controls to these functions by name.
 */
#include <functional>
#include <string>
#include <utility>

#include "chains/chain_catalog.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "program.h"
#include "speed_bar.h"
#include "sprocket_rating_curve.h"

namespace sprocket_rating_curve {

namespace {

namespace names = fw::names;

// The chain catalog has to be loaded for the comparison table, which takes its rows from it, and
// Re_Input brings the page to its first state.
void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = chains::d_Chain_RS,
                            .settings = [] { fw::nInp = 0; },
                            .title = std::string("機械要素    ") + "( 重力 単位 )",
                            .reset = Re_Input,
                        });
}

// Every command runs on this window as a sequence.
void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

// A bar that is not on the page reads as 0.
int barValueForm1(const char* name) {
    const pm::Control* bar = Form1.find(name);
    return bar ? bar->value() : 0;
}

void setCaption(const char* name, int index, const std::string& text) {
    if (pm::Control* c = Form1.find(name, index)) c->setText(text);
}

void showTeeth() { setCaption("lblZ", 2, "歯数" + fw::NumTextSigned(barValueForm1("vscZ"))); }
void showSpeed() { setCaption("lblN", 2, "回転速度" + fw::NumTextSigned(barValueForm1("vscN"))); }

void chainNoClicked(int i) {
    // The chain number is read from the option's caption, so " 25" gives 25. It must be stored
    // before Re_Calc_Step, which tests it.
    if (const pm::Control* o = Form1.find("optNo", i)) Chain_No = static_cast<int>(fw::Val(o->text()));
    Re_Calc_Step();
}

void teethChanged() {
    showTeeth();
    Re_Calc_Step();
}

// The bar also moves when the calculation pulls it into a chain's speed
// range: the label follows, but that one calculation goes on with the
// pulled-in speed instead of starting another inside it.
void speedChanged() {
    setSpeedStep();
    showSpeed();
    // Calc_PM sets the chain's range before it reads the bar, so the calculation under way already
    // uses the speed that the bar was moved to.
    if (!speedRangeMoving()) Re_Calc_Step();
}

const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "No",
                 .lines =
                     [](const std::string&, fw::GuideLines& g) {
                         // The prompt takes its wording from the frame, so a new frame caption
                         // changes the guide as well.
                         const pm::Control* frame = Form1.find("fraNo");
                         const std::string caption = frame ? frame->text() : std::string();
                         g(1) = caption + " を 指定して下さい";
                         g(3) = "ﾏｳｽの矢印を " + caption + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
                     }},
                {.key = "End",
                 .lines = fw::fixedLines({std::string("変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか") + " を ｸﾘｯｸして下さい"})},
            },
        .title = "Private Sub Sousa",
        .unknownFocusToEsc = false,
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

// Chain_No is not cleared here. If it is still set, the last step calculates again, which replaces
// the "No" guide with "End" and brings nCALC from 0 to 1.
void Re_Input() {
    fw::PubObj = &Form1;
    fw::nCALC = 0;
    // This window sets no drawing defaults of its own after the reset.
    fw::Cls_Clr_Set(Form1, {});
    showTeeth();
    showSpeed();
    Sousa("No");
    Re_Calc_Step();
}

// The speed step is set even without a chain, so the arrows follow the chosen step before the
// first calculation.
void Re_Calc_Step() {
    setSpeedStep();
    if (Chain_No != 0)
        Calc_PM();
    else
        Sousa("No");
}

void menu(int n) {
    // Entry 5 has no command; entry 6 lists the coefficients.
    static const fw::MenuBar kBar{
        .commands = {Re_Input, Read_Me_PM, fw::Printer_Print, fw::endProgram, {}, Print_Coef},
        .hidesReference = true,
    };
    fw::runMenu(Form1, kBar, n);
}

// Names and events here must match the controls that design() adds. The index passed to a handler
// is the option's or menu entry's own, which is how one handler serves a whole group.
void wireHandlers(pm::Page& form) {
    form.on(pm::Event::Load, "", startUp);
    form.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_7(); });
    form.on(pm::Event::Click, "optNo", [](int i) { command([i] { chainNoClicked(i); }); });
    form.on(pm::Event::Click, "optRetu", [](int) { command(Re_Calc_Step); });
    // A new step only changes how far the arrows move.
    form.on(pm::Event::Click, "optVsc", [](int) { setSpeedStep(); });
    form.on(pm::Event::Change, "vscZ", [](int) { command(teethChanged); });
    form.on(pm::Event::Change, "vscN", [](int) { command(speedChanged); });
    form.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc_PM); });
    form.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

}  // namespace sprocket_rating_curve
