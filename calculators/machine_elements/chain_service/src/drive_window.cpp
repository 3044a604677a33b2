/*
 * Carries the shared behaviour of the chain drive windows, from placing their controls to running
 * their commands. A window's design adds the commands and the closing controls, and
 * wireDriveWindow connects the events to the window's own handlers. Entries are then checked row
 * by row; once the choices are made, askRowOrCalculate sends the user to an empty row, calculates
 * again or offers the start button. The global nCALC decides between the last two, and
 * resetDriveWindow sets it to 0 so that a fresh start waits for the button.
 */
#include "chain_service/drive_window.h"

#include <algorithm>
#include <cmath>

#include "chain_service/service_factor.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/page_reset.h"
#include "fw/pause_button.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/typed_numbers.h"
#include "fw/window_commands.h"

namespace chain_service {

std::function<void(const std::string&, fw::GuideLines&)> chooseLines(const std::string& what) {
    return fw::fixedLines({what + " を 指定して下さい", "",
                           "ﾏｳｽの矢印を " + what + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい"});
}

std::vector<fw::GuideEntry> closingGuides() {
    return {
        {.key = "End_Inp",
         .focusToEsc = true,
         .lines = fw::fixedLines({std::string("変更がなければ 開始") + " を ｸﾘｯｸして下さい"})},
        fw::toMenuGuide(),
        // The line as these windows have always shown it.
        {.key = "optUse",
         .focusToEsc = true,
         .lines = fw::fixedLines({std::string("変更ががなければ ﾒﾆｭ-ﾊﾞ- の 何れか") + " を ｸﾘｯｸして下さい"})},
    };
}

bool takeRowValue(pm::Page& window, int i, const std::function<bool(int i, float v)>& usual) {
    pm::Control* box = window.find(fw::names::txtInp, i);
    if (!box) return false;
    fw::beginRowEntry(*box, i, fw::EmptyBox::Blank);
    float v = fw::CSng(fw::Val(box->text()));
    // The default goes in before the range check, so a row whose default is itself 0 is refused
    // like a typed negative. An empty box with a default of 250 shows 250 and goes on to usual.
    if (v == 0) v = fw::Inp_Def(i);
    box->setText(fw::Str_Keta8(v));
    if (!std::isfinite(v) || v <= 0) {
        fw::refuseAsTyped(i, v);
        return false;
    }
    // The question is asked only when usual says no; its answer then decides whether the value is
    // taken.
    return usual(i, v) || fw::confirmUnusual(i, v);
}

bool readPositiveRows(pm::Page& window, std::span<float> values) {
    // Element 0 is unused, so a span of 4 reads rows 1 to 3. On a refusal the rows read so far,
    // including the refused one, have been written and later elements are unchanged.
    for (int i = 1; i < static_cast<int>(values.size()); ++i) {
        pm::Control* b = window.find(fw::names::txtInp, i);
        float& v = values[static_cast<std::size_t>(i)];
        v = fw::boxValue(b);
        if (!std::isfinite(v) || v <= 0) {
            // A calculation can start without beginRowEntry having run for this row, so the label
            // and box names are set here before the refusal.
            fw::Obj_Txm = fw::names::txmInp;
            fw::Obj_Txt = fw::names::txtInp;
            fw::refuseAsTyped(i, v);
            return false;
        }
    }
    return true;
}

void resetDriveWindow(pm::Page& window) {
    fw::PubObj = &window;
    fw::nCALC = 0;
    fw::Ri_MAX = 0;
    fw::Cls_Clr(window);
    // An option button without a container is not one of the frame choices and keeps its value.
    for (const auto& c : window.controls())
        if (c->kind() == pm::ControlKind::OptionButton && !c->container().empty()) c->setValue(0);
    showUseExamples(window, true);
}

void askRowOrCalculate(pm::Page& window, int rows, bool calculating, const std::function<void()>& calc,
                       const std::function<void(const std::string&)>& sousa) {
    // The order matters: an empty row comes before everything else, and a running calculation is
    // checked before calc so that it is not started a second time from within.
    if (fw::focusFirstEmptyRow(window, rows, fw::EmptyBox::Blank)) return;
    if (calculating) return;
    if (fw::nCALC > 0) {
        calc();
        return;
    }
    sousa("End_Inp");
    if (pm::Control* c = window.find(fw::names::cmdCalc)) c->setVisible(true);
}

void addDriveCommands(pm::Page& page, const DriveCommandPlaces& at) {
    auto& start = page.add(pm::ControlKind::CommandButton, std::string(fw::names::cmdCalc));
    start.setText("開始");
    start.move(210, at.startTop, 20, 7);
    // Hidden until askRowOrCalculate finds every row filled and no calculation made yet.
    start.setVisible(false);
    // The hidden pause button of every window.
    fw::addPauseButton(page, {.left = 235, .top = at.startTop, .width = 20, .height = 7});
    auto& use = page.add(pm::ControlKind::Label, fw::names::lblUse);
    use.setText("採用");
    use.setAutoSize(true);
    use.move(at.adoptLabelLeft, at.adoptLabelTop);
    use.setVisible(false);
    fw::addRowOptions(page, fw::names::optUse, 50, at.adoptRowsLeft, at.adoptRowsTop);
}

namespace {
// Shared by the creation of the box and keepReferenceInWindow, so that the box returns to exactly
// where it was first placed.
constexpr double kReferenceLeft = 206;
}

void addDriveWindowEnd(pm::Page& page, std::span<const char* const> menu) {
    fw::addReferenceBox(page, kReferenceLeft, 160, 80);
    fw::addHintTimer(page, 2000, false);
    fw::addMenu(page, fw::names::mnu_Form1, menu);
}

void wireDriveWindow(pm::Page& form, const DriveHandlers& h) {
    // The form is held by reference and must outlive its handlers, while the functions from h are
    // copied and h itself may be temporary.
    auto command = [&form](std::function<void()> work) { fw::runOnWindow(form, std::move(work)); };
    form.on(pm::Event::Load, "", h.load);
    form.on(pm::Event::Timer, fw::names::Timer1, [](int) { fw::Sousa_Hide_5(); });
    fw::wireInputRows(form,
                      {.sousa = h.sousa, .enter = h.enter, .enterAsCommand = true, .firstRowKeyHidesGuide = true});
    form.on(pm::Event::Click, fw::names::cmdCalc, [command, calc = h.calc](int) { command(calc); });
    form.on(pm::Event::Click, fw::names::mnu_Form1,
            [command, menu = h.menu](int n) { command([menu, n] { menu(n); }); });
}

void keepReferenceInWindow(pm::Page& window) {
    pm::Control* box = window.find(fw::names::fraRef);
    if (!box) return;
    // Too wide for the panel right of the frame line: wholly left of it.
    const double w = box->width();
    // In a window 300 wide, a box of 94 just fits at 206 and one of 95 moves left. The limit of 0
    // keeps the left edge of a very wide box inside the window.
    box->setLeft(kReferenceLeft + w <= window.width() ? kReferenceLeft : std::max(0.0, fw::kFrameLineX - 1 - w));
}

}  // namespace chain_service
