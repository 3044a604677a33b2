/*
 * Builds small pages through the framework's design helpers and checks the controls that result.
 * Each test hands pm::Page a callback that adds controls, calls load(), then looks controls up by
 * name and index and compares their text, place, size and flags. Creation order is checked through
 * the list of ids, because some helpers promise an order as well as a set. The label grid tests
 * start from a shared page whose labels all sit at one spot, and they also read the global
 * fw::Y_Pub, which the layout routine writes.
 */
#include "fw/page_design.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fw/control_names.h"
#include "fw/state.h"

namespace {

// Ids come out in the order of page.controls(), with an array member written as name(index), so
// one vector comparison checks presence, numbering and order together.
std::vector<std::string> ids(const pm::Page& page) {
    std::vector<std::string> out;
    for (const auto& c : page.controls()) out.push_back(c->id());
    return out;
}

TEST(FrameworkControls, DefaultSetAsTheFrameworkRoutinesFindIt) {
    pm::Page page("Page", [](pm::Page& p) { fw::addFrameworkControls(p); });
    page.load();
    // The complete default set: ten guide labels numbered from 0, then the single controls.
    // lblSetFocus is absent because it is added only on request, as the Options test shows.
    const std::vector<std::string> expected = {"lblSousa(0)", "lblSousa(1)", "lblSousa(2)", "lblSousa(3)",
                                               "lblSousa(4)", "lblSousa(5)", "lblSousa(6)", "lblSousa(7)",
                                               "lblSousa(8)", "lblSousa(9)", "lblAN",       "lblMOJIwidth",
                                               "txtEsc",      "Line0",       "Line1"};
    EXPECT_EQ(ids(page), expected);
    for (int i = 0; i <= 9; ++i) {
        const pm::Control& l = *page.find(fw::names::lblSousa, i);
        EXPECT_EQ(l.text(), "") << i;
        EXPECT_TRUE(l.visible() && l.autoSize() && l.transparent()) << i;
        EXPECT_DOUBLE_EQ(l.left(), 15) << i;
        EXPECT_DOUBLE_EQ(l.top(), 1) << i;
    }
    const pm::Control& mark = *page.find(fw::names::lblAN);
    EXPECT_EQ(mark.text(), "●");
    EXPECT_FALSE(mark.visible());
    EXPECT_FALSE(mark.transparent());
    const pm::Control& measure = *page.find(fw::names::lblMOJIwidth);
    EXPECT_TRUE(measure.autoSize());
    EXPECT_FALSE(measure.visible());
    EXPECT_DOUBLE_EQ(measure.font().size, 10);
    // The box is half a unit in each direction, white and without a border, so it takes up almost
    // nothing of the page.
    const pm::Control& esc = *page.find(fw::names::txtEsc);
    EXPECT_EQ(esc.kind(), pm::ControlKind::TextBox);
    EXPECT_EQ(esc.foreColor(), pm::kWhite);
    EXPECT_TRUE(esc.borderless());
    EXPECT_DOUBLE_EQ(esc.left(), 204.259);
    EXPECT_DOUBLE_EQ(esc.top(), 1);
    EXPECT_DOUBLE_EQ(esc.width(), 0.5);
    EXPECT_DOUBLE_EQ(esc.height(), 0.5);
    EXPECT_EQ(page.find(fw::names::Line1)->kind(), pm::ControlKind::Line);
}

// Two captions are given for ten guide labels: they fill indices 0 and 1, and the remaining labels
// keep an empty text.
TEST(FrameworkControls, Options) {
    pm::Page page("Page", [](pm::Page& p) {
        fw::addFrameworkControls(
            p, {.guideCaptions = {"操", "1"}, .guidesVisible = false, .focusLabel = true, .transparentLabels = true});
    });
    page.load();
    EXPECT_EQ(page.find(fw::names::lblSousa, 0)->text(), "操");
    EXPECT_EQ(page.find(fw::names::lblSousa, 1)->text(), "1");
    EXPECT_EQ(page.find(fw::names::lblSousa, 2)->text(), "");
    // guidesVisible applies to the whole array, including the two labels that received a caption.
    for (int i = 0; i <= 9; ++i) EXPECT_FALSE(page.find(fw::names::lblSousa, i)->visible()) << i;
    const pm::Control* sink = page.find(fw::names::lblSetFocus);
    // A fatal check, since the pointer is dereferenced on the following lines.
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(sink->text(), "txtEsc-->");
    EXPECT_FALSE(sink->visible());
    EXPECT_DOUBLE_EQ(sink->left(), 190);
    EXPECT_DOUBLE_EQ(sink->top(), 1);
    // lblAN is not transparent in the default set, so this shows that transparentLabels reaches
    // beyond the guide labels.
    for (std::string_view name : {fw::names::lblAN, fw::names::lblSetFocus, fw::names::lblMOJIwidth})
        EXPECT_TRUE(page.find(name)->transparent()) << name;
    // Position 11 belongs to lblMOJIwidth in the default set. The optional label is therefore
    // inserted after lblAN and not appended at the end, which matters to code that relies on
    // creation order.
    EXPECT_EQ(ids(page)[11], "lblSetFocus");
}

// Every label starts at 250, 10, so a label that the layout leaves alone can be told from one it
// moves. Index 0 is the heading, and leaving it out starts the array at 1. The callback copies
// both parameters, so it does not depend on them after this function returns.
pm::Page gridPage(int lastLabel, bool withHeading) {
    return pm::Page("Grid", [=](pm::Page& p) {
        for (int i = withHeading ? 0 : 1; i <= lastLabel; ++i)
            p.add(pm::ControlKind::Label, fw::names::lblOOF, i).move(250, 10);
    });
}

TEST(ReferenceBox, AHiddenFrameHoldingItsAutoSizeLabel) {
    pm::Page page("Page", [](pm::Page& p) { fw::addReferenceBox(p, 120, 15, 60); });
    page.load();
    EXPECT_EQ(ids(page), (std::vector<std::string>{"fraRef", "lblRef"}));
    const pm::Control& frame = *page.find(fw::names::fraRef);
    EXPECT_EQ(frame.kind(), pm::ControlKind::Frame);
    EXPECT_EQ(frame.text(), "参考");
    EXPECT_FALSE(frame.visible());
    EXPECT_DOUBLE_EQ(frame.left(), 120);
    EXPECT_DOUBLE_EQ(frame.top(), 15);
    EXPECT_DOUBLE_EQ(frame.width(), 60);
    EXPECT_DOUBLE_EQ(frame.height(), 10);
    // The label belongs to the frame, and its place is expected as 2, 4 and not as an offset from
    // the frame's own 120, 15.
    const pm::Control& text = *page.find(fw::names::lblRef);
    EXPECT_EQ(text.container(), "fraRef");
    EXPECT_TRUE(text.autoSize());
    EXPECT_DOUBLE_EQ(text.left(), 2);
    EXPECT_DOUBLE_EQ(text.top(), 4);
}

TEST(Menu, EntriesNumberedFromZeroInOrder) {
    // Static storage lets the callback use the array without capturing it; the other tables
    // declared static in these tests rely on the same rule.
    static const char* const captions[] = {".", "  戻る", "  終了"};
    pm::Page page("Page", [](pm::Page& p) { fw::addMenu(p, "mnu_Page", captions); });
    page.load();
    EXPECT_EQ(ids(page), (std::vector<std::string>{"mnu_Page(0)", "mnu_Page(1)", "mnu_Page(2)"}));
    EXPECT_EQ(page.find("mnu_Page", 1)->text(), "  戻る");
    EXPECT_EQ(page.find("mnu_Page", 2)->kind(), pm::ControlKind::Menu);
}

TEST(LabelGrid, APageWithoutItsHeadingHasNoGrid) {
    pm::Page page = gridPage(40, false);
    page.load();
    // A marker value that the layout would overwrite, so finding it unchanged proves that the
    // routine stopped before writing its result.
    fw::Y_Pub = -1;
    const double lefts[] = {206, 216};
    fw::layOutLabelGrid(page, {.columnLefts = lefts, .lastLabel = 40});
    EXPECT_EQ(fw::Y_Pub, -1);
    // The first label, the one that would open the second column of thirty, and the last one.
    for (int i : {1, 31, 40}) {
        EXPECT_DOUBLE_EQ(page.find(fw::names::lblOOF, i)->left(), 250) << i;
        EXPECT_DOUBLE_EQ(page.find(fw::names::lblOOF, i)->top(), 10) << i;
    }
}

// A column holds thirty labels, so with a single left given, label 30 is the last to be placed at
// 206 and label 31 falls into a column without a left.
TEST(LabelGrid, LabelsPastTheGivenColumnsKeepTheirLeft) {
    pm::Page page = gridPage(40, true);
    page.load();
    const double lefts[] = {206};
    fw::layOutLabelGrid(page, {.columnLefts = lefts, .lastLabel = 40, .rowShift = 1});
    EXPECT_DOUBLE_EQ(page.find(fw::names::lblOOF, 30)->left(), 206);
    EXPECT_DOUBLE_EQ(page.find(fw::names::lblOOF, 31)->left(), 250);
    // Only the left is kept: label 31 still gets the top of row 1, 44.45 + 4.233 + 1 = 49.683, and
    // is shown.
    EXPECT_FLOAT_EQ(page.find(fw::names::lblOOF, 31)->top(), static_cast<float>(44.45 + 4.233 + 1));
    EXPECT_TRUE(page.find(fw::names::lblOOF, 31)->visible());
    // Y_Pub receives the top of row 30, the lowest row: 44.45 + 4.233 * 30 + 1 = 172.44, stored as
    // a float.
    EXPECT_EQ(fw::Y_Pub, static_cast<float>(44.45 + 4.233 * 30 + 1));
}

}  // namespace

// Row 0 is the heading and goes through the same path as the data rows. The three boxes of a row
// are created together, before those of the next row.
TEST(InputTable, RowsSideBySideInTheTabOrder) {
    static constexpr fw::InputTableRow rows[] = {
        {"項目", "数値", "単位"}, {" 荷重", "500", "kg"}, {" 長さ", "700", "mm"}};
    pm::Page page("Page", [](pm::Page& p) { fw::addInputTable(p, rows, {.top = 12, .unitWidth = 14}); });
    page.load();
    EXPECT_EQ(ids(page), (std::vector<std::string>{"txmInp(0)", "txtInp(0)", "txdInp(0)", "txmInp(1)", "txtInp(1)",
                                                   "txdInp(1)", "txmInp(2)", "txtInp(2)", "txdInp(2)"}));
    const pm::Control& caption = *page.find(fw::names::txmInp, 2);
    const pm::Control& value = *page.find(fw::names::txtInp, 2);
    const pm::Control& unit = *page.find(fw::names::txdInp, 2);
    EXPECT_EQ(caption.text(), " 長さ");
    EXPECT_EQ(value.text(), "700");
    EXPECT_EQ(unit.text(), "mm");
    EXPECT_EQ(caption.kind(), pm::ControlKind::TextBox);
    // Each box starts where its neighbour ends: 5 + 28 = 33, then 33 + 20 = 53. The top of row 2
    // is 12 + 2 * 5.3 = 22.6. Only the top and the unit width were passed; the other sizes are the
    // defaults.
    const double expected[][4] = {{5, 22.6, 28, 5.3}, {33, 22.6, 20, 5.3}, {53, 22.6, 14, 5.3}};
    const pm::Control* boxes[] = {&caption, &value, &unit};
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(boxes[k]->left(), expected[k][0]) << k;
        EXPECT_DOUBLE_EQ(boxes[k]->top(), expected[k][1]) << k;
        EXPECT_DOUBLE_EQ(boxes[k]->width(), expected[k][2]) << k;
        EXPECT_DOUBLE_EQ(boxes[k]->height(), expected[k][3]) << k;
    }
    EXPECT_EQ(value.align(), pm::TextAlign::Right);
    EXPECT_EQ(page.find(fw::names::txtInp, 0)->align(), pm::TextAlign::Right);
    // The tab index equals the row number here, although txtInp(2) is the eighth box created.
    EXPECT_EQ(value.tabIndex(), 2);
    EXPECT_EQ(page.find(fw::names::txmInp, 0)->align(), caption.align()) << "the heading reads as the rows";
}

// centredHeading centres the three boxes of row 0 and leaves the captions and values below as they
// were; centredUnits acts on the unit boxes below the heading.
TEST(InputTable, CentredHeadingAndUnits) {
    static constexpr fw::InputTableRow rows[] = {{"項目", "数値", "単位"}, {" Ix", "70", "cm^4"}};
    for (bool units : {false, true}) {
        pm::Page page("Page", [units](pm::Page& p) {
            fw::addInputTable(p, rows,
                              {.top = 16, .pitch = 6, .height = 5.5, .centredHeading = true, .centredUnits = units});
        });
        page.load();
        for (auto name : {fw::names::txmInp, fw::names::txtInp, fw::names::txdInp})
            EXPECT_EQ(page.find(name, 0)->align(), pm::TextAlign::Center) << name.c_str();
        EXPECT_EQ(page.find(fw::names::txtInp, 1)->align(), pm::TextAlign::Right);
        EXPECT_NE(page.find(fw::names::txmInp, 1)->align(), pm::TextAlign::Center);
        // Comparing the test with the flag covers both passes: centred when asked for, not centred
        // otherwise.
        EXPECT_EQ(page.find(fw::names::txdInp, 1)->align() == pm::TextAlign::Center, units);
        // Row 1 stands one pitch below the top, 16 + 6 = 22. The height is separate from the
        // pitch, so a gap of 0.5 remains between rows.
        EXPECT_DOUBLE_EQ(page.find(fw::names::txdInp, 1)->top(), 22);
        EXPECT_DOUBLE_EQ(page.find(fw::names::txdInp, 1)->height(), 5.5);
    }
}

// Explicit lefts replace the chained ones: 14.8 + 22.5 would put the value box at 37.3, not 37.0.
// The tops list, with one entry per row, replaces top and pitch, which allows the uneven steps of
// 5.3 and 5.2.
TEST(InputTable, BoxesAtTheirOwnPlacesAndRowsAtTheirOwnTops) {
    static constexpr fw::InputTableRow rows[] = {{"項目", "数値", "単位"}, {" 負荷", "10", "kg"}, {" ｽﾄﾛｰｸ", "100", "mm"}};
    static constexpr double tops[] = {5.3, 10.6, 15.8};
    pm::Page page("Page", [](pm::Page& p) {
        fw::addInputTable(p, rows,
                          {.left = 14.8,
                           .captionWidth = 22.5,
                           .valueWidth = 15.1,
                           .unitWidth = 7.7,
                           .centredHeadingValue = true,
                           .valueLeft = 37.0,
                           .unitLeft = 51.9,
                           .tops = tops});
    });
    page.load();
    EXPECT_DOUBLE_EQ(page.find(fw::names::txmInp, 2)->left(), 14.8);
    EXPECT_DOUBLE_EQ(page.find(fw::names::txtInp, 2)->left(), 37.0);
    EXPECT_DOUBLE_EQ(page.find(fw::names::txdInp, 2)->left(), 51.9);
    for (int i = 0; i <= 2; ++i) EXPECT_DOUBLE_EQ(page.find(fw::names::txdInp, i)->top(), tops[i]) << i;
    // centredHeadingValue centres the value box of the heading alone, unlike centredHeading, which
    // takes the whole row.
    EXPECT_EQ(page.find(fw::names::txtInp, 0)->align(), pm::TextAlign::Center);
    EXPECT_NE(page.find(fw::names::txmInp, 0)->align(), pm::TextAlign::Center);
    EXPECT_NE(page.find(fw::names::txdInp, 0)->align(), pm::TextAlign::Center);
    EXPECT_EQ(page.find(fw::names::txtInp, 1)->align(), pm::TextAlign::Right);
}

// Runs the design once with its defaults and once with options. The window settings must be the
// same both times, while the first guide caption and the presence of lblSetFocus follow the
// options.
TEST(MainWindow, APageReadyForTheStartUp) {
    for (bool standard : {true, false}) {
        pm::Page page("Page", [standard](pm::Page& p) {
            if (standard)
                fw::designMainWindow(p);
            else
                fw::designMainWindow(p, {.guideCaptions = {"操作"}, .focusLabel = true});
        });
        page.load();
        EXPECT_TRUE(page.maximised());
        EXPECT_EQ(page.backColor(), pm::kWhite);
        EXPECT_EQ(page.caption(), "Form1");
        EXPECT_EQ(page.find(fw::names::lblSousa, 0)->text(), standard ? "操" : "操作");
        EXPECT_EQ(page.has(fw::names::lblSetFocus), !standard);
        EXPECT_TRUE(page.has(fw::names::txtEsc));
    }
}

TEST(RowOptions, HiddenButtonsOneRowApart) {
    pm::Page page("Page", [](pm::Page& p) { fw::addRowOptions(p, fw::names::optUse, 3, 19, 60); });
    page.load();
    EXPECT_EQ(ids(page), (std::vector<std::string>{"optUse(1)", "optUse(2)", "optUse(3)"}));
    const pm::Control& third = *page.find(fw::names::optUse, 3);
    EXPECT_EQ(third.kind(), pm::ControlKind::OptionButton);
    EXPECT_FALSE(third.visible());
    EXPECT_DOUBLE_EQ(third.left(), 19);
    // Buttons are numbered from 1 and the number is multiplied by the row height, 60 + 3 * 4 = 72,
    // so the given top is that of the row above the first button.
    EXPECT_DOUBLE_EQ(third.top(), 72);
    EXPECT_DOUBLE_EQ(third.width(), 4);
    EXPECT_DOUBLE_EQ(third.height(), 3.5);
}

// Rows of the input table shown or hidden, all three boxes of each; rows
// the page lacks are skipped.
TEST(InputTable, RowsShownOrHidden) {
    static const fw::InputTableRow rows[] = {{"項目", "数値", "単位"}, {" a", "1", "mm"}, {" b", "2", "mm"}};
    pm::Page page("Page", [](pm::Page& p) { fw::addInputTable(p, rows); });
    page.load();
    // Both ends of the range are inclusive. Rows 3 to 5 do not exist here, and row 0 lies outside
    // the range, so the heading stays visible.
    fw::setInputRowsVisible(page, 1, 5, false);
    for (const auto& name : {fw::names::txmInp, fw::names::txtInp, fw::names::txdInp}) {
        EXPECT_TRUE(page.find(name, 0)->visible()) << std::string(name);
        EXPECT_FALSE(page.find(name, 1)->visible()) << std::string(name);
        EXPECT_FALSE(page.find(name, 2)->visible()) << std::string(name);
    }
    // A range of one row brings back row 2 and must not disturb row 1, hidden by the call before.
    fw::setInputRowsVisible(page, 2, 2, true);
    EXPECT_TRUE(page.find(fw::names::txtInp, 2)->visible());
    EXPECT_FALSE(page.find(fw::names::txtInp, 1)->visible());
}

// The adopt column: its hidden label first, then the buttons, here 2 mm
// apart.
TEST(RowOptions, UseColumnWithItsLabel) {
    pm::Page page("Page", [](pm::Page& p) { fw::addUseColumn(p, 2, 1, 80, 2); });
    page.load();
    EXPECT_EQ(ids(page), (std::vector<std::string>{"lblUse", "optUse(1)", "optUse(2)"}));
    const pm::Control& label = *page.find(fw::names::lblUse);
    EXPECT_EQ(label.text(), "採用");
    EXPECT_FALSE(label.visible());
    const pm::Control& second = *page.find(fw::names::optUse, 2);
    EXPECT_FALSE(second.visible());
    EXPECT_DOUBLE_EQ(second.left(), 1);
    // 80 + 2 * 2 = 84: as in the row options, button 1 already stands one step below the given
    // top.
    EXPECT_DOUBLE_EQ(second.top(), 84);
}
