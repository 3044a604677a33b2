/*
 * Builds the main window of the search: input rows, range table, option frames, buttons, progress
 * boxes and menu, with their positions and starting texts. The helpers add their controls to the
 * page passed in, and design calls them in turn before it connects the handlers. Names and indexes
 * given here are the ones the handlers look up, so the numbering of rows, options and menu entries
 * has to agree with the code that reads them. Controls that belong to a later stage are created
 * hidden and shown by the window's routines.
 */
#include <string>

#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "loader_geometry_hunt.h"
#include "pm/page.h"

namespace loader_geometry_hunt {

// Defined beside the window's routines and not declared in the shared header, so this signature
// must be kept the same as the definition.
void wireHandlers(pm::Page& form);

namespace {

using pm::ControlKind;
namespace names = fw::names;

using pm::kBlue;
// Boxes stacked at this pitch share their edges: tops of 10.6, 15.9 and 21.2 lie 5.3 apart.
constexpr double kRowHeight = 5.3;

// Gives the box the common row height and returns it, so that the caller can add alignment, tab
// order or visibility. An index of -1 makes a single control.
pm::Control& addBox(pm::Page& p, std::string_view name, int index, const std::string& text, double left, double top,
                    double width) {
    auto& c = p.add(ControlKind::TextBox, std::string(name), index);
    c.setText(text);
    c.move(left, top, width, kRowHeight);
    return c;
}

pm::Control& addLabel(pm::Page& p, const std::string& name, int index, const std::string& text, double left,
                      double top) {
    auto& c = p.add(ControlKind::Label, name, index);
    c.setText(text);
    // The label takes its size from its text, which is why move gets no width or height.
    c.setAutoSize(true);
    c.move(left, top);
    return c;
}

// The five single inputs with caption and unit, under the header row 0.
void addSingleRows(pm::Page& p) {
    struct Row {
        const char *caption, *design, *unit;
    };
    // The position in this list is the row number, with the headings at 0. The texts in the middle
    // column are what the boxes show until the page clears them.
    static constexpr Row kSingles[] = {{"項目", "数値", "単位"},        {" 縦 角度", "95", "deg"},
                                       {" Lw (ﾜ-ｸ長さ)", "1000", "mm"}, {" ﾘﾝｸ角 min", "15", "deg"},
                                       {" U / Lw  Max", "1", "-"},      {" 着地角　Min", "3", "deg"}};
    const double tops[] = {10.6, 15.9, 21.2, 26.5, 31.8, 37.0};
    for (int i = 0; i <= 5; ++i) {
        // The three columns join without a gap: 29.6 + 26.5 = 56.1 and 56.1 + 12.7 = 68.8.
        auto& caption = addBox(p, names::txmInp, i, kSingles[i].caption, 29.6, tops[i], 26.5);
        // The heading is a txtInp box too, with index 0. Code that reads or clears inputs starts
        // at row 1, and inputRowEnter turns 0 away.
        auto& box = addBox(p, names::txtInp, i, kSingles[i].design, 56.1, tops[i], 12.7);
        auto& unit = addBox(p, names::txdInp, i, kSingles[i].unit, 68.8, tops[i], 8);
        box.setAlign(i == 0 ? pm::TextAlign::Center : pm::TextAlign::Right);
        if (i == 0) {
            caption.setAlign(pm::TextAlign::Center);
            unit.setAlign(pm::TextAlign::Center);
        } else {
            // The tab order follows the row numbers and carries on through the range rows; the
            // heading is given no place in it.
            box.setTabIndex(i);
        }
    }
}

// The seven ratio ranges: one caption, then Min, Max and Step boxes. The
// captions of the Max and Step boxes stay hidden; messages name them.
void addRangeRows(pm::Page& p) {
    static constexpr const char* kRatios[] = {" R1 / Lw", " R2 / Lw", " L1 / Lw", " L2 / Lw",
                                              " U2 / Lw", " V2 / Lw", " L56 / Lw"};
    static constexpr const char* kDesign[][3] = {{"0.3", "0.5", "0.1"}, {"0.8", "1", "0.1"},   {"0.4", "0.6", "0.1"},
                                                 {"0.4", "0.6", "0.1"}, {"0.1", "0.3", "0.1"}, {"0.3", "0.5", "0.1"},
                                                 {"-0.2", "0.3", "0.1"}};
    static constexpr const char* kParts[] = {"Min", "Max", "Step"};
    const double lefts[] = {98.4, 111.1, 123.8};
    for (int k = 0; k < 3; ++k) {
        auto& head = addBox(p, "txmRange", k, kParts[k], lefts[k], 5.3, 12.7);
        head.setAlign(pm::TextAlign::Center);
    }
    static constexpr double kTops[] = {10.6, 15.9, 21.2, 26.5, 31.8, 37.0, 42.3};
    // The qualified kRatios is the number of ratios, while the local one holds the captions. The
    // captions, design values and tops have seven entries, so the number must not exceed seven.
    for (int r = 0; r < loading_linkage::kRatios; ++r) {
        const double top = kTops[r];
        for (int k = 0; k < 3; ++k) {
            // Ratio 2 with part 1 gives 6 + 3 * 2 + 1 = 13, the Max of L1 / Lw. The last box,
            // ratio 6 with part 2, gives 26, which is kRows.
            const int i = rangeRow(r, k);
            // The three captions of a ratio lie at the same place, so just the Min one can be
            // visible. It carries the plain ratio name; the others add Max or Step.
            auto& caption =
                addBox(p, names::txmInp, i, std::string(kRatios[r]) + (k == 0 ? "" : " ") + (k == 0 ? "" : kParts[k]),
                       79.4, top, 19);
            caption.setVisible(k == 0);
            auto& box = addBox(p, names::txtInp, i, kDesign[r][k], lefts[k], top, 12.7);
            box.setAlign(pm::TextAlign::Right);
            box.setTabIndex(i);
        }
    }
}

void addChoices(pm::Page& p) {
    auto& angle = p.add(ControlKind::Frame, "fraA_Set");
    angle.setText("縦 角度");
    angle.move(11.6, 9.5, 17, 21);
    // Entry 0 is a filler, since the options are numbered from 1 to match optA_Set_Click, which
    // accepts 1 and 2.
    static constexpr const char* kAngles[] = {"", "95", "70"};
    for (int i = 1; i <= 2; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optA_Set", i);
        o.setText(kAngles[i]);
        o.setContainer("fraA_Set");
        // Measured inside the frame: the two options come at 5 and 10 from its top, with the unit
        // label below them at 15.5.
        o.move(2, 5 + 5.0 * (i - 1), 12, 4.5);
    }
    auto& unit = addLabel(p, "lblA_Set", -1, "(deg)", 2, 15.5);
    unit.setContainer("fraA_Set");

    // The options count from 0, so preset 3 is the caption " 1", in step with the starting value
    // of Wait_Time. The address of Wait_Time is handed over, so the variable has to live as long
    // as the page.
    fw::addDisplayTimeOptions(p, {.left = 140,
                                  .top = 9.5,
                                  .width = 17,
                                  .height = 40,
                                  .captions = {" 0", " 0.1", " 0.5", " 1", " 5", "10"},
                                  .firstIndex = 0,
                                  .preset = 3,
                                  .layout = {.width = 13},
                                  .unitLeft = 1,
                                  .unitTop = 35,
                                  .displayTime = &Wait_Time,
                                  .showsTimeInPauseLabel = false});
    // The label exists after the call above, so its text can be replaced only here.
    if (pm::Control* unitLabel = p.find(names::lblWait)) unitLabel->setText("(単位秒)");

    auto& print = p.add(ControlKind::Frame, "fraPrint");
    print.setText("結果表示");
    print.move(169.3, 24.3, 32, 17);
    // Stays hidden until there is something to page through; cmdStop_Click shows it and Re_Input
    // hides it again.
    print.setVisible(false);
    static constexpr const char* kPages[] = {"", "最初のペ-ジ", "次の ペ-ジ"};
    for (int i = 1; i <= 2; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optPrint", i);
        o.setText(kPages[i]);
        o.setContainer("fraPrint");
        o.move(2, 5 + 5.0 * (i - 1), 28, 4.5);
    }
}

void addButtons(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(188.4, 13.8, 14, 7);
    // Shown by Chk_Next once no input is empty, so a first search cannot be started from the
    // button with blank rows.
    calc.setVisible(false);
    auto& stop = p.add(ControlKind::CommandButton, "cmdStop");
    stop.setText("中止");
    stop.move(170.4, 13.8, 14, 7);
    stop.setVisible(false);
    fw::addPauseButton(p, {.left = 170.7, .top = 1.3, .width = 21.4});
    fw::addPauseLabel(p, {.left = 157.7, .top = 8.5});
}

// The ratios of the current run, the run and OK counters and the search's
// messages.
void addProgress(pm::Page& p) {
    struct Shown {
        const char *caption, *box;
        double left;
    };
    static constexpr Shown kShown[] = {{"R1 / Lw", "txtR1_Lw", 14.8},   {"R2 / Lw", "txtR2_Lw", 31.8},
                                       {"L1 / Lw", "txtL1_Lw", 47.6},   {"L2 / Lw", "txtL2_Lw", 65.6},
                                       {"U2 / Lw", "txtU2_Lw", 82.6},   {"V2 / Lw", "txtV2_Lw", 98.4},
                                       {"L56 / Lw", "txtL56_Lw", 115.4}};
    int k = 0;
    for (const Shown& s : kShown) {
        // The captions share one name and are told apart by index, 0 to 6 from left to right. The
        // value boxes below them have names of their own and no index.
        auto& caption = addBox(p, "txmRatio", k++, s.caption, s.left, 51.9, 15.5);
        caption.setAlign(pm::TextAlign::Center);
        addBox(p, s.box, -1, "", s.left, 57.2, 15.5).setAlign(pm::TextAlign::Right);
    }
    addBox(p, "txmN", -1, "計算回数", 135.5, 51.9, 18).setAlign(pm::TextAlign::Center);
    addBox(p, "txtN", -1, "", 135.5, 57.2, 18).setAlign(pm::TextAlign::Right);
    addBox(p, "txmOK", -1, "OK 個数", 156.6, 51.9, 14).setAlign(pm::TextAlign::Center);
    auto& ok = addBox(p, "txtn_OK", -1, "", 156.6, 57.2, 14);
    ok.setAlign(pm::TextAlign::Right);
    ok.setFontBold(true);

    // This label, the closing message and lblKosuu start hidden, and Re_Input hides them again for
    // new inputs.
    addLabel(p, "lblStart", -1, "さぐり計算 が 始まっています", 132.3, 69.9).setVisible(false);
    auto& end = addLabel(p, "lblEnd", -1, "大変長らくお待たせしました 結果表示を指定して下さい", 14.8, 64.6);
    end.setFontUnderline(true);
    end.setForeColor(kBlue);
    end.setVisible(false);
    addLabel(p, "lblKosuu", -1, "", 119.6, 64.6).setVisible(false);
    addLabel(p, names::lblUse, -1, "採用", 11, 80).setVisible(false);
    // The fifty buttons start hidden on one spot, so whatever shows one must first move it to its
    // row. The index from 1 is what optUse_Click receives.
    for (int i = 1; i <= 50; ++i) {
        auto& o = p.add(ControlKind::OptionButton, std::string(names::optUse), i);
        o.move(15, 80, 4, 3.5);
        o.setVisible(false);
    }
}

void design(pm::Page& p) {
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    p.setCaption("Form1");
    fw::addFrameworkControls(p, {.guideCaptions = {"操"}});
    addSingleRows(p);
    addRangeRows(p);
    addChoices(p);
    addButtons(p);
    addProgress(p);
    fw::addReferenceBox(p, 12, 100, 150);
    // The position in this list is the number passed to menu, starting with 0 for the heading.
    static const char* const menu[] = {
        "(ﾒﾆｭ-ﾊﾞｰ)", "        再入力", "     Sample 1 (縦 角度 95度)", "     Sample 2 (縦 角度 70度)", "　   Read Me",
        "     印刷", "     終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
    // Comes last, when the controls that the handlers refer to have been added.
    wireHandlers(p);
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace loader_geometry_hunt
