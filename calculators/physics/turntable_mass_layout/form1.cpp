/*
 * Lays out the main window of the turntable calculator and connects its events to the functions
 * that do the work. design adds the controls group by group; designWithHandlers calls it and then
 * attaches the handlers, and Form1 is constructed with that function. Names and indices tie the
 * parts together: handlers and the calculation find controls by them, so a renamed or renumbered
 * control must be changed in both places. Many controls start hidden and are shown by later steps.
 * Clicks go through fw::runOnWindow, while focus and timer events call their functions directly.
 */
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/page_design.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "pictures.h"
#include "program.h"
#include "value_pages/value_pages.h"
#include "swivel_inertia/materials.h"
#include "turntable_mass_layout.h"

namespace turntable_mass_layout {
namespace {

using pm::ControlKind;
namespace names = fw::names;

// The position is relative to the containing frame. The width of 22 is a default that a caller can
// change through the returned control.
pm::Control& option(pm::Page& p, const char* name, int index, const char* caption, const char* frame, double top) {
    auto& o = p.add(ControlKind::OptionButton, name, index);
    o.setText(caption);
    o.setContainer(frame);
    o.setFontSize(9);
    o.move(2, top, 22, 3.6);
    return o;
}

// Other controls join a frame by its name through setContainer; the functions below add the frame
// before its contents.
pm::Control& frame(pm::Page& p, const char* name, const char* caption, double left, double top, double width,
                   double height) {
    auto& f = p.add(ControlKind::Frame, name);
    f.setText(caption);
    f.move(left, top, width, height);
    return f;
}

// Auto-sizing fits the label to its caption, so callers give only a position.
pm::Control& label(pm::Page& p, const char* name, int index, const char* caption, const char* container) {
    auto& l = p.add(ControlKind::Label, name, index);
    l.setText(caption);
    l.setContainer(container);
    l.setFontSize(9);
    l.setAutoSize(true);
    return l;
}

void addMaterials(pm::Page& p) {
    frame(p, "fraZAI", "部品の材質", 5, 12, 32, 72);
    for (int k = 1; k <= 15; ++k) {
        // The material table has a blank entry 0, so option k reads entry k directly. Options 14
        // and 15 follow the table's 13 materials; a longer table would need these numbers and the
        // loop's end moved.
        const char* caption = k <= swivel_inertia::kMaterialCount ? swivel_inertia::kMaterials[k].caption
                              : k == 14                           ? "比重指定"
                                                                  : "不明";
        // Option 15 starts at 4 + 3.7 * 14 = 55.8 and ends at 59.4, just clear of the text box at
        // 60.
        option(p, "optZAI", k, caption, "fraZAI", 4 + 3.7 * (k - 1)).setWidth(28);
    }
    label(p, "lblEw", -1, "比重", "fraZAI").move(3, 61);
    auto& gravity = p.add(ControlKind::TextBox, "txtEw");
    gravity.setContainer("fraZAI");
    gravity.setAlign(pm::TextAlign::Right);
    gravity.move(13, 60, 16, 4.6);
    auto& weight = label(p, "lblW", -1, "単重", "fraZAI");
    weight.move(3, 66.5);
    // The piece mass row starts hidden, while the specific gravity row above it starts visible.
    weight.setVisible(false);
    auto& piece = p.add(ControlKind::TextBox, "txtW");
    piece.setContainer("fraZAI");
    piece.setAlign(pm::TextAlign::Right);
    piece.move(13, 65.5, 16, 4.6);
    piece.setVisible(false);
}

void addSectionAndAxis(pm::Page& p) {
    frame(p, "fraSection", "断面 形状", 40, 12, 26, 22);
    // The order follows the section codes 1 to 4 of swivel_inertia::Section, offset by one because
    // the array starts at 0.
    const char* sections[] = {"丸", "丸ﾊﾟｲﾌﾟ", "矩形", "矩形ﾊﾟｲﾌﾟ"};
    for (int s = 1; s <= 4; ++s) option(p, "optSection", s, sections[s - 1], "fraSection", 4 + 4.2 * (s - 1));
    frame(p, "fraJiku", "部品の軸", 40, 36, 26, 17);
    const char* axes[] = {"X", "Y", "Z"};
    for (int a = 1; a <= 3; ++a) option(p, "optJiku", a, axes[a - 1], "fraJiku", 4 + 4.2 * (a - 1));
    // The reference table of the dimensions each section takes.
    frame(p, "fraSize", "", 69, 12, 47, 24);
    // clang-format off
    const char* cells[5][4] = {
        {"断面 形状",  "寸法1", "寸法2", "寸法3"},
        {"丸",         "外径",  "",      ""},
        {"丸ﾊﾟｲﾌﾟ",    "外径",  "板厚",  ""},
        {"矩形",       "H",     "B",     ""},
        {"矩形ﾊﾟｲﾌﾟ",  "H",     "B",     "板厚"},
    };
    // clang-format on
    const double lefts[] = {2, 18, 27, 36};
    // Row and column are packed into one index: row 2, column 1 becomes 21. This stays unique
    // while there are fewer than ten columns. Empty cells get no label.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c)
            if (*cells[r][c]) {
                auto& l = label(p, "lblSize", 10 * r + c, cells[r][c], "fraSize");
                l.setFontSize(8);
                l.move(lefts[c], 3 + 4.1 * r);
            }
}

// Rows 0..4 in the left column, the header 9 and rows 5..8 in the right.
void addRows(pm::Page& p) {
    // Position in both arrays is the control index, so captions and units must stay in step; 0 and
    // 9 are the two column headers.
    const char* captions[] = {"項目",
                              " 寸法 1",
                              " 寸法 2",
                              " 寸法 3",
                              " 部品長さ",
                              " X方向 旋回中心～部品重心",
                              " Y方向 旋回中心～部品重心",
                              " 部品  作図角度 ",
                              " 部品  個数 ",
                              "項目"};
    const char* units[] = {"単位", "mm", "mm", "mm", "mm", "mm", "mm", "deg", "個", "単位"};
    // Value boxes wide enough for the longest text a value takes (an
    // 8-digit value in E notation); the right column starts clear of the
    // left one's units.
    constexpr double kBoxFont = 9.75;  // the page font the value boxes keep
    const double valueWidth = std::ceil(fw::keta8BoxWidth(kBoxFont));
    for (int i = 0; i <= 9; ++i) {
        const bool left = i <= 4;
        // The right column starts after the left one's caption (20), value box and unit (9) plus a
        // gap of 5. With a value box 20 wide that is x = 94.
        const double x = left ? 40 : 40 + 20 + valueWidth + 9 + 5, captionWidth = left ? 20 : 46;
        // Header 9 sits level with header 0 at 55, and row 5 level with row 1 at 60. Rows 4 and 8
        // both start at 75 and end at 80, which leaves room for the buttons at 81.
        const double top = 55 + 5 * (i == 9 ? 0 : left ? i : i - 4);
        auto& caption = p.add(ControlKind::TextBox, names::txmInp_E, i);
        caption.setText(captions[i]);
        caption.setFontSize(9);
        caption.move(x, top, captionWidth, 5);
        caption.setVisible(false);
        auto& value = p.add(ControlKind::TextBox, names::txtInp_E, i);
        if (i == 0 || i == 9) value.setText("数値");
        value.setAlign(pm::TextAlign::Right);
        value.move(x + captionWidth, top, valueWidth, 5);
        value.setVisible(false);
        // Only the eight input rows are given a tab position; the headers are not.
        if (i >= 1 && i <= 8) value.setTabIndex(i);
        auto& unit = p.add(ControlKind::TextBox, "txdInp_E", i);
        unit.setText(units[i]);
        unit.setFontSize(9);
        unit.move(x + captionWidth + valueWidth, top, 9, 5);
        unit.setVisible(false);
    }
}

void addCommands(pm::Page& p) {
    auto button = [&p](std::string_view name, const char* caption, double left) {
        auto& b = p.add(ControlKind::CommandButton, std::string(name));
        b.setText(caption);
        // Under the right column's last row.
        b.move(left, 81, 18, 6.5);
        b.setVisible(false);
    };
    button(names::cmdCalc, "計算", 164);
    button(names::cmdDraw, "作図", 184);
    auto& cut = p.add(ControlKind::Label, names::lblCut);
    cut.setText("削除");
    cut.setAutoSize(true);
    cut.setTransparent(true);
    cut.setFontSize(8);
    cut.move(12, 101);
    cut.setVisible(false);
    // One delete option per possible part is made up front, all hidden at one spot. Print_E later
    // moves those of the current page onto their table rows and shows them.
    for (int i = 1; i <= swivel_inertia::kMaxParts; ++i) {
        auto& o = p.add(ControlKind::OptionButton, names::optCut, i);
        o.move(15, 101, 4, 3.5);
        o.setVisible(false);
    }
    // Left of the buttons, over the table's group titles.
    value_pages::addPageControls(p, 100, 74.8);
    fw::addHintTimer(p, 2000, false);
    fw::addReferenceBox(p, 40, 88, 160);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addMaterials(p);
    addSectionAndAxis(p);
    addPictures(p);
    addRows(p);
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
                                    // 8 is also the number of input rows made in addRows, and 14
                                    // the last column of the parts list in the calculation, so
                                    // keep them in step.
                                    fw::nInp = 8;
                                    fw::nInp_E = 14;
                                    fw::nInp_M = 5;
                                },
                            .title = "( 重力 単位 と SI 単位 )" + std::string(8, ' '),
                            .reset = Inp_Clear,
                        });
}

void designWithHandlers(pm::Page& p) {
    design(p);
    // Handlers keep this pointer, so the page must outlive them. Several also look controls up
    // through Form1, which has to be the same page.
    pm::Page* page = &p;
    auto command = [page](std::function<void()> work) { fw::runOnWindow(*page, std::move(work)); };
    // An option's Click runs when it is set, by a user or by the program.
    auto onSet = [command](const char* name, std::function<void(int)> work) {
        // The value is tested when the work runs, so clearing an option does nothing. Calc depends
        // on this: it sets the section and axis options back to 0 at its end, and that must not
        // count as a new choice.
        return [command, name, work](int i) {
            command([name, work, i] {
                if (pm::Control* o = Form1.find(name, i); o && o->value() != 0) work(i);
            });
        };
    };
    p.on(pm::Event::Load, "", startUp);
    p.on(pm::Event::Click, "optZAI", onSet("optZAI", materialClick));
    p.on(pm::Event::Click, "optSection", onSet("optSection", sectionClick));
    p.on(pm::Event::Click, "optJiku", onSet("optJiku", axisClick));
    p.on(pm::Event::Click, names::optCut, onSet("optCut", cutPart));
    p.on(pm::Event::Click, "optPrint", onSet("optPrint", turnPartsPage));
    // The two boxes are highlighted while they have the focus. Leaving either one also hides the
    // reference frame, whichever box it was opened for.
    for (const char* box : {"txtEw", "txtW"}) {
        p.on(pm::Event::GotFocus, box, [box](int) {
            if (pm::Control* b = Form1.find(box)) b->setBackColor(fw::Color_N(4));
        });
        p.on(pm::Event::LostFocus, box, [box](int) {
            if (pm::Control* r = Form1.find(names::fraRef)) r->setVisible(false);
            if (pm::Control* b = Form1.find(box)) b->setBackColor(fw::Color_N(0));
        });
    }
    p.onKey("txtEw", fw::enterRunsOnWindow(p, [](int) { gravityEnter(); }));
    p.onKey("txtW", fw::enterRunsOnWindow(p, [](int) { pieceMassEnter(); }));
    p.on(pm::Event::GotFocus, names::txtInp_E, [](int i) { rowGotFocus(i); });
    p.on(pm::Event::LostFocus, names::txtInp_E, [](int i) { rowLostFocus(i); });
    // The Enter handler is built once and kept inside the lambda. The hints go first, whatever the
    // key, and then the key is passed on by reference so the inner handler can still change it.
    p.onKey(names::txtInp_E, [enter = fw::enterRunsOnWindow(p, rowEnter)](int i, int& key) {
        // Any key in row 1 takes the start-up hints away.
        if (i == 1) fw::Sousa_Hide_5();
        enter(i, key);
    });
    p.on(pm::Event::Click, names::cmdCalc, [command](int) { command(Calc); });
    p.on(pm::Event::Click, names::cmdDraw, [command](int) { command(Draw_Plan); });
    // The menu index is copied into the inner lambda, because the work is handed over as a
    // function without arguments.
    p.on(pm::Event::Click, names::mnu_Form1, [command](int n) { command([n] { menu(n); }); });
    p.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_5(); });
}

}  // namespace

// The calculation and the handlers refer to the window by this name.
pm::Page Form1("Form1", designWithHandlers);

}  // namespace turntable_mass_layout
