#include <string>
#include <type_traits>

#include "ball_screws/screw_window_controls.h"
#include "fw/control_names.h"
#include "fw/guidance.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "pm/page.h"
#include "window_state.h"

namespace platform_screw_window {

namespace {

using pm::ControlKind;
namespace names = fw::names;

// The stage buttons stand in one row, at the height of 計算.
constexpr double kButtonsTop = 26;

// The header row and the input rows: caption, value (its design text the
// default) and unit.
void addInputRows(pm::Page& p, const PlatformParams& params) {
    const fw::InputTableRow rows[] = {{"項目", "数値", "単位"},
                                      {" 荷重", params.loadDefault, "kgf"},
                                      {" ｽﾄﾛｰｸ", params.strokeDefault, "mm"},
                                      {" 所要往復回数", params.reciprocationsDefault, "回"},
                                      {" U12", "80", "mm"},
                                      {" Fr", "100", "kgf"},
                                      {" Xf", "90", "mm"},
                                      {" ﾅｯﾄ 締付力", "20", "kgf"},
                                      {" Doo max", "140", "mm"}};
    static_assert(std::extent_v<decltype(rows)> == detail::kRows + 1);
    ball_screws::addInputRows(p, rows);
}

void addButtons(pm::Page& p) {
    struct Button {
        std::string_view name;
        const char* caption;
        double left;
    };
    for (const Button& b :
         {Button{names::cmdCalc, "計算", 80}, Button{"cmdBea", "軸受", 104}, Button{names::cmdDraw, "作図", 128}}) {
        auto& c = p.add(ControlKind::CommandButton, std::string(b.name));
        c.setText(b.caption);
        c.move(b.left, kButtonsTop, 20, 7);
        c.setVisible(false);
    }
    fw::addPauseButton(p, {.left = 152, .top = kButtonsTop, .width = 20, .height = 7});
    fw::addPauseLabel(p, {.left = 152, .top = kButtonsTop + 8});
}

void addAdoptOptions(pm::Page& p) {
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setAutoSize(true);
    use.move(2, 85);
    use.setVisible(false);
    fw::addRowOptions(p, names::optUse, 50, 5, 90);
}

// The strand choice of the chain list: free-standing buttons, or buttons in
// a frame the listing places beside the chain rows.
void addStrandButtons(pm::Page& p, const PlatformParams& params) {
    const bool framed = std::string(params.strandFrame).size() > 0;
    if (framed) {
        auto& frame = p.add(ControlKind::Frame, params.strandFrame);
        frame.move(9, 150, 6, 30);
        frame.setVisible(false);
    }
    for (int k = 1; k <= detail::kStrandButtons; ++k) {
        auto& o = p.add(ControlKind::OptionButton, params.strandButtons, k);
        if (framed) {
            o.setContainer(params.strandFrame);
            o.move(1, 4.0 * k, 4, 3.5);
        } else {
            o.move(11, 150 + 4.0 * k, 4, 3.5);
            o.setVisible(false);
        }
    }
}

void build(pm::Page& p, const PlatformParams& params) {
    fw::designMainWindow(p);
    addInputRows(p, params);
    // Left of the page mark at (195, 11).
    ball_screws::addStrokeTimeBar(p, {.left = 168, .maxSeconds = 120, .statusLabel = true});
    ball_screws::addLoadFactorFrames(p, 0);
    addButtons(p);
    addAdoptOptions(p);
    addStrandButtons(p, params);
    // Shown under the screw table only (the note on the motor rating, 121 mm
    // wide): at the bottom right of the page area, inside the window.
    fw::addReferenceBox(p, 82, 166, 46);
    fw::addHintTimer(p, 100, true);
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",      "       再入力", "       Sample", "       Sample 2",
                                       "　     Read Me", "       印刷",   "       終了",   "       DD"};
    fw::addMenu(p, names::mnu_Form1, menu);
    detail::wire(p);
}

}  // namespace

void design(pm::Page& form, const PlatformParams& params) {
    detail::state().form = &form;
    detail::state().params = &params;
    build(form, params);
}

}  // namespace platform_screw_window
