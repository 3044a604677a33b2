// The main window: captions, the X/Y entry, the sorted point table with its
// delete options, the formula and graph ranges, the formula types, the
// samples and the menu.
#include <string>

#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_rows.h"
#include "fw/page_design.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/text.h"
#include "least_squares_fitter.h"
#include "value_pages/value_pages.h"
#include "program.h"
#include "window_parts.h"

namespace least_squares_fitter {

namespace {

using pm::ControlKind;
namespace names = fw::names;

using pm::kBlue, pm::kRed;

// The column of input controls right of the preview graphs.
constexpr double kColumn = 207;

// The height is fixed at 5.5 and the new box is returned by reference, so that a caller can chain
// one more setting, as addCaptionRows does with the font size and addEntryFrame with the
// container.
pm::Control& addBox(pm::Page& p, const std::string& name, int index, double left, double top, double width) {
    auto& box = p.add(ControlKind::TextBox, name, index);
    box.move(left, top, width, 5.5);
    return box;
}

// A label that stands alone is given index -1, while those of an array pass 1 or 2. Auto-size fits
// the label to its text, so only its left and top are placed.
pm::Control& addLabel(pm::Page& p, const std::string& name, int index, const char* text, double left, double top) {
    auto& l = p.add(ControlKind::Label, name, index);
    l.setText(text);
    l.setAutoSize(true);
    l.move(left, top);
    return l;
}

// Buttons take no index, and the handlers look them up by name alone. All are 6.5 high.
pm::Control& addButton(pm::Page& p, const std::string& name, const char* text, double left, double top, double width) {
    auto& b = p.add(ControlKind::CommandButton, name);
    b.setText(text);
    b.move(left, top, width, 6.5);
    return b;
}

// The disabled txmM boxes serve as captions for the txtM boxes beside them. Both arrays use the
// same index, 1 for X and 2 for Y, which xCaption, yCaption and Calc_Fit rely on when they read
// txtM.
void addCaptionRows(pm::Page& p) {
    const char* captions[] = {" X方向文字", " Y方向文字"};
    for (int i = 1; i <= 2; ++i) {
        // The rows start at 46 and 52.5; the second ends at 58, just above the entry frame at 60.
        const double top = 46 + 6.5 * (i - 1);
        auto& caption = addBox(p, "txmM", i, kColumn, top, 20);
        caption.setText(captions[i - 1]);
        caption.setEnabled(false);
        // 9 pt and 59 mm: room for the longest sample caption (sample 5's Y).
        addBox(p, "txtM", i, kColumn + 21, top, 59).setFontSize(9);
    }
}

void addEntryFrame(pm::Page& p) {
    auto& frame = p.add(ControlKind::Frame, names::fraInp_E);
    frame.setText("X と Y");
    frame.move(kColumn, 60, 80, 13);
    const char* captions[] = {"X", "Y"};
    for (int i = 1; i <= 2; ++i) {
        auto& caption = addBox(p, names::txmInp_E, i, 2 + 39 * (i - 1), 5, 6);
        caption.setText(captions[i - 1]);
        caption.setEnabled(false);
        caption.setContainer(names::fraInp_E);
        addBox(p, names::txtInp_E, i, 8.5 + 39 * (i - 1), 5, 30).setContainer(names::fraInp_E);
    }
}

// The left pair gives the rows the formula is fitted to, the right pair the X range of the graph.
// endInput fills all four from the sorted points and Calc_Fit reads them back by these names,
// index 1 being the lower end and 2 the upper.
void addRangeBoxes(pm::Page& p) {
    addLabel(p, "lblNoHead", -1, "式 作成 範囲", kColumn, 83.5).setForeColor(kBlue);
    addLabel(p, "lblHaniHead", -1, "ｸﾞﾗﾌ X方向 範囲", kColumn + 41, 83.5).setForeColor(kBlue);
    const char* no[] = {"No. min", "No. max"};
    const char* hani[] = {"X min", "X max"};
    // The labels are named txm beside their txt boxes: the refusal of a
    // number no box can hold names the box by them ("X min =  -1e50  です").
    for (int i = 1; i <= 2; ++i) {
        // The rows start at 88 and 94.5, the second ending at 100, above the type frame at 102.
        // Labels sit .8 lower so that their text lines up with that in the boxes.
        const double top = 88 + 6.5 * (i - 1);
        addLabel(p, "txmNo", i, no[i - 1], kColumn, top + .8);
        addBox(p, "txtNo", i, kColumn + 15, top, 22);
        addLabel(p, "txmHani", i, hani[i - 1], kColumn + 41, top + .8);
        addBox(p, "txtHani", i, kColumn + 53, top, 27);
    }
}

void addTypeFrame(pm::Page& p) {
    auto& frame = p.add(ControlKind::Frame, "fraTyp");
    frame.setText("式のタイプ");
    // The height of 53 holds only until the end of this function, where it becomes 33. The frame
    // then ends at 135 and leaves cmdCalc, at 138, uncovered.
    frame.move(kColumn, 102, 80, 53);
    frame.setVisible(false);
    // A caption's position is its formula type, the number chooseType receives and Typ_No holds: 0
    // and 6 stand for all types of a group, 1 to 5 for a degree, 7 to 10 for one log formula.
    // Reordering the captions would make an option fit another formula than it names.
    const char* types[] = {"1～5次式 全ﾀｲﾌﾟ",
                           "１次式",
                           "２次式",
                           "３次式",
                           "４次式",
                           "５次式",
                           "Log式 全ﾀｲﾌﾟ",
                           "Y = a * X^b",
                           "Y = a * X^b + c",
                           "Y = a * e~(b * X)",
                           "Y = a * e~(b * X) + c"};
    for (int t = 0; t <= 10; ++t) {
        auto& o = p.add(ControlKind::OptionButton, "optTyp", t);
        o.setText(types[t]);
        o.setContainer("fraTyp");
        // Types 0 to 5 go down the left column, 6 to 10 down the right one. Type 5 lands at 2, 28
        // and type 6 starts again at the top, at 36, 5.
        o.move(t <= 5 ? 2 : 36, 5 + 4.6 * (t <= 5 ? t : t - 6), t <= 5 ? 32 : 42, 4.2);
    }
    // The log column is wider than the frame's right half: two columns of
    // polynomials and log types side by side.
    frame.setHeight(33);
}

// Option k loads sample k, so these captions, the lines in sampleLine and the cases of
// samplePoints must keep one order.
void addSampleFrame(pm::Page& p) {
    auto& frame = p.add(ControlKind::Frame, "fraSample");
    frame.setText("Sample");
    // Right of the points list's 13-character columns.
    frame.move(70, 50, 32, 30);
    // sampleMenu shows the frame and Inp_Clear hides it again.
    frame.setVisible(false);
    const char* samples[] = {"4次式", "Log式 3", "Log式 4", "Log式 5", "ﾎﾞ-ﾙﾍﾞｱﾘﾝｸﾞe", "丸ﾍﾞﾙﾄ張力"};
    for (int k = 1; k <= 6; ++k) {
        auto& o = p.add(ControlKind::OptionButton, "optSample", k);
        o.setText(samples[k - 1]);
        o.setContainer("fraSample");
        o.move(2, 4.5 + 4.2 * (k - 1), 28, 4);
    }
    addLabel(p, names::lblRem, -1, "", 70, 83).setVisible(false);
}

// One delete option is made for each possible point, all hidden at the same spot. List_Inp_Table
// later moves those of the current page to their rows and shows them. The index is the point's row
// in E_, not its line on the page: option 26 belongs to the first line of page 2.
void addDeleteColumn(pm::Page& p) {
    // Under the list's 25 rows of a page.
    value_pages::addPageControls(p, 2, 172);
    addLabel(p, names::lblCut, -1, "削除", 7, 51).setForeColor(kRed);
    p.find(names::lblCut)->setVisible(false);
    for (int m = 1; m <= kMaxPoints; ++m) {
        auto& o = p.add(ControlKind::OptionButton, names::optCut, m);
        o.move(10, 51, 4, 4);
        o.setVisible(false);
    }
}

// The frame starts hidden, and leaving a txtM box hides it again.
void addReferenceBox(pm::Page& p) {
    auto& frame = p.add(ControlKind::Frame, names::fraRef);
    frame.setText("参考");
    frame.move(126, 20, 70, 10);
    frame.setVisible(false);
    auto& ref = p.add(ControlKind::Label, names::lblRef);
    ref.setAutoSize(true);
    ref.setContainer(names::fraRef);
    ref.move(2, 4);
}

void design(pm::Page& p) {
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    p.setFontSize(9.75);
    fw::addFrameworkControls(p, {.guidesVisible = false});
    addCaptionRows(p);
    addEntryFrame(p);
    addButton(p, "cmdInpEnd", "ﾃﾞｰﾀ ｲﾝﾌﾟｯﾄ 完了", kColumn, 75, 39);
    addButton(p, names::cmdAdd, "ﾃﾞｰﾀ 追加", kColumn + 41, 75, 39);
    addRangeBoxes(p);
    addTypeFrame(p);
    addButton(p, names::cmdCalc, "ｸﾞﾗﾌ 作成", kColumn, 138, 39);
    addSampleFrame(p);
    addDeleteColumn(p);
    addReferenceBox(p);
    // The developer grid stays empty here: sized to its (empty) text, it
    // lies over none of the input controls.
    for (int i = 0; i <= 150; ++i) p.add(ControlKind::Label, names::lblOOF, i).setAutoSize(true);
    fw::addHintTimer(p, 2000, true);
    const char* menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)", "        再入力", "     Sample", "     Read Me", "     印刷", "     終了"};
    // Entry 0 is the bar's own caption. The other five stand in the order of the commands in
    // menuClicked, so a new entry has to be added in both places.
    for (int i = 0; i <= 5; ++i) p.add(ControlKind::Menu, names::mnu_Form1, i).setText(menu[i]);
    wireHandlers(p);
}

}  // namespace

pm::Page Form1("Form1", design);

// Runs on the page's Load event, which wireHandlers binds.
void startUp() {
    fw::Start_Up(Form1, fw::StartUpSteps{.program = kProgram,
                                         .settings =
                                             [] {
                                                 fw::nInp = 0;
                                                 fw::nInp_E = 2;
                                                 fw::nInp_M = 5;
                                                 // enterPoint fills an empty box with the new point's
                                                 // number times this step when AN_Mode is not 0. With
                                                 // a step of 0 the third point gets 3 * 0 = 0.
                                                 fw::Inp_E_Def(1) = 0;
                                                 fw::Inp_E_Def(2) = 0;
                                                 fw::Sousa_Hook = Sousa;
                                                 fw::INP_Sort_Show_Hook = List_Inp_Table;
                                             },
                                         .title = "",
                                         .reset = Inp_Clear});
}

}  // namespace least_squares_fitter
