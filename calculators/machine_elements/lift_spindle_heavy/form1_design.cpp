/*
 * Lays out the main window and defines Form1, which receives design as its building function.
 * design places the input table, stroke time bar, factor frames, buttons, row options and menu,
 * and attaches the handlers last. Controls that belong to a later step start hidden, and the
 * window's routines show them when that step is reached.
 */
#include <string>

#include "ball_screws/screw_window_controls.h"
#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "lift_spindle_heavy.h"
#include "pm/page.h"

namespace lift_spindle_heavy {

// Declared here because the shared header does not list it. It must stay outside the unnamed
// namespace, or it would name a different function from the one form1.cpp defines.
void wireHandlers(pm::Page& form);

namespace {

using pm::ControlKind;
namespace names = fw::names;

// clang-format off
constexpr fw::InputTableRow kInputRows[] = {
    {"項目",            "数値",  "単位"},
    {" 荷重",           "80",    "kN"},
    {" ｽﾄﾛｰｸ",          "200",   "mm"},
    {" 所要往復回数",   "10000", "回"},
};
// clang-format on

void addButtons(pm::Page& p) {
    struct Button {
        std::string_view name;
        const char* caption;
        double left;
    };
    // Left edges step by 24 with a width of 20, leaving gaps of 4; the pause button at 152
    // continues the row.
    for (const Button& b :
         {Button{names::cmdCalc, "計算", 80}, Button{"cmdBea", "軸受", 104}, Button{names::cmdDraw, "作図", 128}}) {
        auto& c = p.add(ControlKind::CommandButton, std::string(b.name));
        c.setText(b.caption);
        c.move(b.left, 28, 20, 7);
        // Inp_Chk_Next shows the first button, adopting a row the second, and a bearing pair found
        // the third.
        c.setVisible(false);
    }
    fw::addPauseButton(p, {.left = 152, .top = 28, .width = 20, .height = 7});
    fw::addPauseLabel(p, {.left = 152, .top = 36});
    // Hidden: the display time the bearing search would show its steps for.
    fw::addDisplayTimeOptions(p, {.left = 240, .top = 5, .captions = {" 0.5", " 1", " 3", " 5", " 10"}, .preset = 3});
}

void addAdoptOptions(pm::Page& p) {
    // The label and row options have only starting positions here; Print_R moves them beside the
    // table it has printed.
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setAutoSize(true);
    use.move(2, 65);
    use.setVisible(false);
    fw::addRowOptions(p, names::optUse, 50, 5, 70);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    ball_screws::addInputRows(p, kInputRows);
    ball_screws::addStrokeTimeBar(p, {.left = 182, .maxSeconds = 60});
    ball_screws::addLoadFactorFrames(p, 20);
    addButtons(p);
    addAdoptOptions(p);
    fw::addReferenceBox(p, 208, 176, 46);
    fw::addHintTimer(p, 100, true);
    // The first text is the menu's title. The six after it stand in the order of the commands in
    // menu.cpp, so both lists must change together.
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",      "       再入力", "       Sample", "       Sample 2",
                                       "　     Read Me", "       印刷",   "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
    wireHandlers(p);
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace lift_spindle_heavy
