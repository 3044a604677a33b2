/*
 * Builds the main window and connects its events to the calculation. Form1 is constructed with
 * designWithHandlers, which first lays out the controls through design and then attaches the
 * handlers. Most handlers run their work through fw::runOnWindow, while the focus handlers of the
 * mass boxes call their functions directly. At load, startUp hands fw::Start_Up the default values
 * and Restart_Input as the reset step.
 */
#include <string>
#include <string_view>

#include "axle_whirl_sizer.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/page_design.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/window_commands.h"
#include "mass_pages.h"
#include "program.h"

namespace axle_whirl_sizer {
namespace {

using pm::ControlKind;
namespace names = fw::names;

// clang-format off
constexpr fw::InputTableRow kRows[] = {
    {"項目",             "数値", "単位"},
    {" 支点間 距離",     "2250", "mm"},
    {" トルク",          "1300", "N*m"},
    {" 許容ねじれ応力",  "110",  "N/mm^2"},
    {" 許容ねじれ角",    "2",    "deg/m"},
};
// clang-format on

void addMassFrame(pm::Page& p) {
    // Each mass box shares its index with its caption: 1 is the mass, 2 its position. massBoxEnter
    // and the guidance texts find them by these numbers.
    auto& frame = p.add(ControlKind::Frame, names::fraInp_E);
    frame.setText("単体 質量");
    frame.move(5, 42, 52, 17);
    const char* captions[] = {" 質量(kg)", "質量位置(mm)"};
    const char* defaults[] = {"35", "750"};
    for (int j = 1; j <= 2; ++j) {
        // The two lines sit at 4 and 10 inside the frame.
        const double top = 4 + 6 * (j - 1);
        auto& caption = p.add(ControlKind::TextBox, names::txmInp_E, j);
        caption.setText(captions[j - 1]);
        caption.setBorderless(true);
        caption.setContainer(names::fraInp_E);
        caption.move(2, top, 27, 5);
        auto& box = p.add(ControlKind::TextBox, names::txtInp_E, j);
        box.setText(defaults[j - 1]);
        box.setAlign(pm::TextAlign::Right);
        box.setContainer(names::fraInp_E);
        box.move(29, top, 20, 5);
        // Gives the boxes tab positions 11 and 12, so the mass comes before its position.
        box.setTabIndex(10 + j);
    }
}

// Buttons start hidden; the input flow shows cmdCalc and cmdAdd when their turn comes.
void addCommands(pm::Page& p) {
    auto button = [&p](std::string_view name, const char* caption, double left, double top, double width) {
        auto& b = p.add(ControlKind::CommandButton, std::string(name));
        b.setText(caption);
        b.move(left, top, width, 6);
        b.setVisible(false);
    };
    button(names::cmdCalc, "計算", 62, 44, 20);
    button("cmdAdd", "単体質量 追加", 62, 52, 28);
    button("cmdDraw", "作図", 0, 0, 10);
    button("cmdPause", "Pause", 0, 0, 10);
    for (int i = 1; i <= 2; ++i) {
        p.add(ControlKind::Label, names::lblRes, i).setVisible(false);
        p.add(ControlKind::Label, names::lblRem, i).setVisible(false);
    }
    // One delete option per possible mass, so this count must keep up with the limit that
    // massBoxEnter applies.
    fw::addCutUseColumn(p, kMaxMasses, 19, 23, 120);
    // Under a page of the mass list.
    value_pages::addPageControls(p, 24, 148);
    auto& timer = p.add(ControlKind::Timer, names::Timer1);
    timer.setEnabled(false);
    fw::addReferenceBox(p, 120, 15, 80);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    // Wide enough for an 8-digit value in E notation.
    fw::addInputTable(p, kRows, {.captionWidth = 32, .valueWidth = 23, .unitWidth = 16});
    addMassFrame(p);
    addCommands(p);
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",      "       再入力", "       Sample",
                                       "       Read Me", "       印刷",   "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .settings =
                                [] {
                                    // Four rows, matching the entries of kRows below its heading
                                    // line.
                                    fw::rowsWithDefaults(4);
                                    fw::nInp_E = 2;
                                    fw::nInp_M = 4;
                                    // massBoxEnter puts these into an empty box when AN_Mode is
                                    // -1. They repeat the texts addMassFrame shows, so change both
                                    // together.
                                    fw::Inp_E_Def(1) = 35;
                                    fw::Inp_E_Def(2) = 750;
                                },
                            .title = std::string("材料力学") + "( SI 単位 )",
                            .reset = Restart_Input,
                        });
}

// The controls must exist before the events are attached, so design runs first.
void designWithHandlers(pm::Page& p) {
    design(p);
    // The handlers keep this pointer after the function returns. That holds because the page is
    // Form1, which lives as long as the program.
    pm::Page* page = &p;
    // Each handler stores its own copy of this wrapper, since the local one is gone when the
    // events fire.
    auto command = [page](std::function<void()> work) { fw::runOnWindow(*page, std::move(work)); };
    p.on(pm::Event::Load, "", startUp);
    fw::wireInputRows(p, {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true});
    p.on(pm::Event::GotFocus, names::txtInp_E, [](int j) { massBoxGotFocus(j); });
    p.on(pm::Event::LostFocus, names::txtInp_E, [](int j) { massBoxLostFocus(j); });
    p.onKey(names::txtInp_E, [command](int j, int& key) {
        // Other keys pass through unchanged. Enter is set to 0, so it is used up here and not
        // handled again as a typed character.
        if (key != pm::kKeyEnter) return;
        key = 0;
        command([j] { massBoxEnter(j); });
    });
    p.on(pm::Event::Click, names::cmdCalc, [command](int) { command(Calc_Nc); });
    p.on(pm::Event::Click, "cmdAdd", [command](int) { command(Mass_Edit_Open); });
    p.on(pm::Event::Click, names::optCut, [command](int i) { command([i] { cutMass(i); }); });
    p.on(pm::Event::Click, "optPrint", [command](int i) {
        command([i] {
            // Turns the page only if the option is on, so a click event that leaves it off does
            // nothing.
            if (pm::Control* o = Form1.find("optPrint", i); o && o->value() != 0) turnMassPage(i);
        });
    });
    p.on(pm::Event::Click, names::mnu_Form1, [command](int n) { command([n] { menu(n); }); });
}

}  // namespace

// The one instance of the window; the calculation and input code look up their controls through
// it.
pm::Page Form1("Form1", designWithHandlers);

}  // namespace axle_whirl_sizer
