/*
 * Builds the main window: the stroke boxes, the range table, the display time and result page
 * choices, the buttons and the menu, then has wireHandlers attach the behaviour. Places and sizes
 * are fixed numbers in mm. Other code finds the controls by name and index, so these are the
 * contract with form1.cpp, search.cpp and result_pages.cpp. Many controls start hidden, and those
 * files show them as a search begins or ends.
 */
#include <string>

#include "bent_search_window/bent_search_window.h"
#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"

namespace bent_search_window {

// Defined in form1.cpp. The declaration has to stay outside the unnamed namespace, or it would
// name a different function, local to this file.
void wireHandlers(pm::Page& form);

namespace {

using pm::ControlKind;
namespace names = fw::names;

constexpr double kRowHeight = 5.3;

// Returns the new control so that a caller can chain its alignment. An index of -1 marks a control
// that stands alone under its name.
pm::Control& addBox(pm::Page& p, std::string_view name, int index, const std::string& text, double left, double top,
                    double width, bool visible = true) {
    auto& c = p.add(ControlKind::TextBox, std::string(name), index);
    c.setText(text);
    c.move(left, top, width, kRowHeight);
    c.setVisible(visible);
    return c;
}

void addStrokeGroup(pm::Page& p) {
    // The middle texts of rows 1 and 2 are more than a first display: startUp reads them as the
    // values that Enter puts into an empty box. Inside this function the local kRows hides any
    // outer constant of that name.
    static constexpr const char* kRows[][3] = {
        {"項目", "数値", "単位"}, {" ｽﾄﾛ-ｸ", " 1500", "mm"}, {" ﾘﾝｸ角 min", " 15", "deg"}};
    const double tops[] = {8.5, 13.8, 21.2};
    // " ﾘﾝｸ角 min" takes 17.2 mm: its caption box reaches 5.5 mm further
    // into its value box, whose right-aligned angle keeps its place. The
    // unit boxes are 9 mm wide, room for "単位".
    constexpr double kWide = 5.5, kUnitWidth = 9;
    for (int i = 0; i <= 2; ++i) {
        // Row 2 by numbers: the caption is 13.8 + 5.5 = 19.3 wide, the value box starts at 41.5
        // and is 8.2 wide, so it still ends at 49.7, where the unit box begins.
        const double wider = i == 2 ? kWide : 0;
        addBox(p, "txmSt", i, kRows[i][0], 22.2, tops[i], 13.8 + wider);
        addBox(p, "txtSt", i, kRows[i][1], 36.0 + wider, tops[i], 13.7 - wider).setAlign(pm::TextAlign::Right);
        addBox(p, "txdSt", i, kRows[i][2], 49.7, tops[i], kUnitWidth);
    }
    // The caption is a label over its value box, at 9 pt so that it ends
    // before the range table.
    auto& caption = p.add(ControlKind::Label, "lblNcalc_max");
    caption.setText("計算打ち切り OK 個数max");
    caption.setAutoSize(true);
    caption.setFontSize(9);
    caption.move(22.2, 27.5);
    addBox(p, "txtN_OK_max", -1, "80", 22.2, 30.7, 15).setAlign(pm::TextAlign::Right);
    addBox(p, "txmN_OK", -1, "OK 個数", 22.2, 36.0, 15, false);
    addBox(p, "txtN_OK", -1, "0", 22.2, 41.3, 15, false).setAlign(pm::TextAlign::Right);
    addBox(p, "txmnCalc", -1, "計算 回数", 40.2, 36.0, 17, false);
    addBox(p, "txtnCalc", -1, "0", 40.2, 41.3, 17, false).setAlign(pm::TextAlign::Right);
}

void addRanges(pm::Page& p) {
    static constexpr const char* kHead[] = {"項目", "Min", "Max", "Step"};
    // The lefts follow from the box widths, 59.3 + 19 = 78.3 and 78.3 + 14.8 = 93.1, so that the
    // cells join; change both together.
    const double lefts[] = {59.3, 78.3, 93.1, 108.0};
    const char* names4[] = {"Text4", "Text1", "Text2", "Text3"};
    for (int k = 0; k < 4; ++k) addBox(p, names4[k], -1, kHead[k], lefts[k], 8.5, k == 0 ? 19 : 14.8);
    static constexpr const char* kCaptions[] = {"  R2 / R1", "  L1 / R1", "  L2 / L1",
                                                "  aBend",   " U89 / R1", " V89 / R1"};
    static constexpr const char* kDesign[] = {"3",   "4", "0.5", "1.2",   "1.8", "0.1", "1",  "1.5",  "0.1",
                                              "-20", "0", "5",   "-0.25", "0",   "0.1", "-1", "-0.8", "0.1"};
    const double tops[] = {13.8, 19.0, 24.3, 29.6, 34.9, 40.2};
    for (int r = 0; r < bent_coupler::kRatios; ++r) {
        addBox(p, names::txmInp, r, kCaptions[r], lefts[0], tops[r], 19);
        for (int k = 0; k < 3; ++k) {
            // kDesign is read by box number less 1, so rangeBox must yield 1 to 18 here. The texts
            // stand as Min, Max, Step for each caption in turn.
            const int i = rangeBox(r, k);
            auto& b = addBox(p, names::txtInp, i, kDesign[i - 1], lefts[k + 1], tops[r], 14.8);
            b.setAlign(pm::TextAlign::Right);
            b.setTabIndex(i);
        }
    }
    // Index 0 is a filler. The order is that of kDataBoxes in search.cpp, with aBend last, though
    // its left of 69.9 puts it fourth across; reordering one list alone would show values under
    // the wrong captions.
    static constexpr const char* kData[] = {"", "R2 / R1", "L1 / R1", "L2 / L1", "U89 / R1", "V89 / R1", "aBend"};
    const double dataLefts[] = {0, 22.2, 38.1, 54.0, 85.7, 103.7, 69.9};
    for (int i = 1; i <= 6; ++i) {
        addBox(p, "txmData", i, kData[i], dataLefts[i], 47.6, 15.9, false).setAlign(pm::TextAlign::Center);
        addBox(p, "txtData", i, "", dataLefts[i], 52.9, 15.9, false).setAlign(pm::TextAlign::Right);
    }
}

void addChoices(pm::Page& p) {
    // The preset goes with the 0.1 that Wait_Time starts from in search.cpp, the second caption
    // here; change them together.
    fw::addDisplayTimeOptions(p, {.left = 124.9,
                                  .top = 13.8,
                                  .width = 19,
                                  .height = 31,
                                  .captions = {" 0.01", " 0.1", " 1", "10"},
                                  .preset = 2,
                                  .layout = {.width = 15},
                                  .unitTop = 25});
    auto& print = p.add(ControlKind::Frame, "fraPrint");
    print.setText("結果表示");
    print.move(146.1, 13.8, 30, 31);
    print.setVisible(false);
    for (int i = 1; i <= 5; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optPrint", i);
        o.setText(fw::NumText(i) + "ﾍﾟ-ｼﾞ目");
        o.setContainer("fraPrint");
        o.move(2, 5 + 5.0 * (i - 1), 26, 4.5);
    }
}

void addButtons(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(181.0, 22.2, 14, 7);
    calc.setVisible(false);
    auto& data = p.add(ControlKind::CommandButton, "cmdDataPrint");
    data.setText("Data Print");
    data.move(181.0, 36.0, 20, 7);
    data.setVisible(false);
    auto& draw = p.add(ControlKind::CommandButton, names::cmdDraw);
    draw.setText("作図");
    draw.setVisible(false);
    fw::addPauseButton(p, {.left = 124.9, .top = 5.3, .width = 19});
    fw::addPauseLabel(p, {.left = 146.1, .top = 5.3});
    // As wide as its text: a wider label would cover the first row's R1.
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setAutoSize(true);
    use.setVisible(false);
    // All fifty start hidden at one spot, (15, 80); optUse_Click takes the index as the row of the
    // current page.
    for (int i = 1; i <= 50; ++i) {
        auto& o = p.add(ControlKind::OptionButton, std::string(names::optUse), i);
        o.move(15, 80, 4, 3.5);
        o.setVisible(false);
    }
    auto& test = p.add(ControlKind::Label, "lblTEST");
    test.setText("FLag_Test = -1");
    test.setAutoSize(true);
    test.move(177.0, 45);
    test.setVisible(false);
}

void design(pm::Page& p) {
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    p.setCaption("Form1");
    fw::addFrameworkControls(p);
    addStrokeGroup(p);
    addRanges(p);
    addChoices(p);
    addButtons(p);
    fw::addReferenceBox(p, 22.2, 60, 150);
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",       "       再入力",  "       Sample",
                                       "       Sample 2", "       Read Me", "       印刷",
                                       "       終了",     "          ",     "FT"};
    fw::addMenu(p, names::mnu_Form1, menu);
    wireHandlers(p);
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace bent_search_window
