/*
 * Builds the window's controls to the right of the drawing area and binds their events. The input
 * table comes first, and the frames, buttons and notes hang from one height computed from its row
 * count; the handlers bound last reach the window through form() when they fire. Captions, rows,
 * notes and the menu come from the twin, so windows with different twins share this layout.
 */
#include <string>

#include "bearings/tapered_roller_catalog.h"
#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "fw/window_handlers.h"
#include "tapered/pair_life.h"
#include "tapered_pair_windows/pair_search_window.h"

namespace tapered_pair {
namespace {

using pm::ControlKind;
namespace names = fw::names;

// The controls stand right of the drawing area (which ends at x 204).
constexpr double kLeft = 206;
// kRowTop is handed to addPairInputRows, but kRowPitch only repeats the kPitch used there: if one
// pitch changes alone, the controls below no longer follow the height of the table.
constexpr double kRowTop = 12, kRowPitch = 5.3;  // as addPairInputRows lays them
constexpr int kAdoptOptions = 50;

// A frame of two options; `preset` (1 or 2, 0 none) set at design.
void addChoice(pm::Page& p, const char* frame, const char* caption, const char* option, const char* first,
               const char* second, double left, double top, int preset) {
    auto& f = p.add(ControlKind::Frame, frame);
    f.setText(caption);
    f.move(left, top, 31, 16);
    const char* captions[] = {first, second};
    for (int i = 1; i <= 2; ++i) {
        auto& o = p.add(ControlKind::OptionButton, option, i);
        o.setText(captions[i - 1]);
        // The positions that follow are inside the frame: the second option takes 10 to 14.5 of
        // its height of 16.
        o.setContainer(frame);
        o.move(2, 5 * i, 27, 4.5);
        if (i == preset) o.setValue(1);
    }
}

// Buttons start hidden. Chk_Next shows the calculate button when the inputs are complete, and
// finish shows the end button after a calculation.
pm::Control& addButton(pm::Page& p, std::string_view name, const char* caption, double top) {
    auto& b = p.add(ControlKind::CommandButton, std::string(name));
    b.setText(caption);
    b.move(kLeft + 28, top, 22, 7);
    b.setVisible(false);
    return b;
}

}  // namespace

void PairSearchWindow::design(pm::Page& p) const {
    const PairSearchTwin& t = twin_;
    // The added 1 is the heading row of the table: nine rows give 12 + 5.3 * 10 + 3 = 68.
    const double below = kRowTop + kRowPitch * (rowCount() + 1) + 3;
    fw::designMainWindow(p);
    addPairInputRows(p, t.rows, kLeft, kRowTop);
    // The presets here and in the next frame are the choices that fillDefaults sets again for a
    // sample: arrangement 1, type 2.
    addChoice(p, "Frame1", t.arrangementFrameCaption, "optHaiti", "背面 組合せ", "正面 組合せ", kLeft, below, 1);
    addChoice(p, "fraTYP", t.typeFrameCaption, "optTYP", "同じ", "異なる", kLeft + 33, below, 2);
    fw::addDisplayTimeOptions(p, {.left = kLeft,
                                  .top = below + 18,
                                  .captions = t.waitCaptions,
                                  .preset = t.waitPreset,
                                  .visible = true,
                                  .displayTime = &tapered::Disp_Time,
                                  .showsTimeInPauseLabel = true});
    addButton(p, names::cmdCalc, "計算", below + 19);
    addButton(p, "cmdEnd", "終了", below + 28);
    fw::addPauseButton(p, {.left = kLeft + 28, .top = below + 37, .width = 22, .height = 7, .click = [this] {
                               fw::cmdPause_Click(form());
                           }});
    fw::addPauseLabel(p, {.left = kLeft + 28, .top = below + 45});
    // Notes are indexed from 0, unlike the input rows. Re_Input writes their texts, and
    // Calc_Pair_T shows them only when the display time is above 0.
    for (int i = 0; i < static_cast<int>(t.notes.size()); ++i) {
        auto& note = p.add(ControlKind::Label, names::lblRem, i);
        note.move(kLeft, below + 58 + 4.5 * i, 70, 4.5);
        note.setVisible(false);
    }
    // The adopt controls of the window design, never shown here.
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
    fw::addRowOptions(p, names::optUse, kAdoptOptions, 19, 75);
    fw::addHintTimer(p, 100, false);
    fw::addReferenceBox(p, 60, 12, 30);
    fw::addMenu(p, names::mnu_Form1, t.menu);
    wire(p);
}

// The handlers keep this pointer, so the PairSearchWindow has to outlive the page they are bound
// to.
void PairSearchWindow::wire(pm::Page& p) const {
    p.on(pm::Event::Load, "", [this](int) {
        const int n = rowCount();
        fw::Start_Up(form(), fw::StartUpSteps{
                                 .program = *twin_.program,
                                 .loadCatalogs = bearings::d_BeaT_Mkr,
                                 .settings = [n] { fw::rowsWithDefaults(n); },
                                 .title = std::string("機械要素 の 選定    ") + "( 重力 単位 )",
                                 .reset = [this] { Re_Input(); },
                             });
    });
    // Copied into each handler that uses it, because this local is gone by the time an event
    // fires.
    auto command = [this](std::function<void()> work) { fw::runOnWindow(form(), std::move(work)); };
    p.on(pm::Event::Click, names::cmdCalc, [this, command](int) {
        command([this] {
            // Hidden here as well as in Calc_Pair_T, which returns before its own hiding when a
            // row is refused. While nCALC is 0, Chk_Next offers the button again once the rows are
            // complete.
            show(fw::names::cmdCalc, -1, false);
            Calc_Pair_T();
        });
    });
    p.on(pm::Event::Click, "cmdEnd", [](int) { fw::endProgram(); });
    // The heading sketch depends on the arrangement, so the page is cleared and the heading
    // redrawn before Chk_Next. After a first calculation Chk_Next recalculates at once if no row
    // is empty.
    p.on(pm::Event::Click, "optHaiti", [this, command](int) {
        command([this] {
            clearPage();
            heading();
            Chk_Next();
        });
    });
    // The heading does not depend on the type, so nothing is cleared here; a recalculation clears
    // the page itself.
    p.on(pm::Event::Click, "optTYP", [this, command](int) { command([this] { Chk_Next(); }); });
    fw::wireInputRows(
        p, {.sousa = [this](const std::string& key) { Sousa(key); }, .enter = [this](int i) { inputRowEnter(i); }});
    p.on(pm::Event::Click, names::mnu_Form1, [this, command](int n) { command([this, n] { menu(n); }); });
    p.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_7(); });
}

}  // namespace tapered_pair
