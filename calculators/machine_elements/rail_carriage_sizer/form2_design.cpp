// The selection window's controls: the operating conditions, the factor
// choices stacked in one place, the factor and life boxes, the life legend.
#include <string>
#include <vector>

#include "fw/control_names.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "guide_selection.h"
#include "pm/page.h"
#include "rail_carriage_sizer.h"

namespace rail_carriage_sizer {

// Defined in form2.cpp outside its unnamed namespace, so the declaration has to stand outside this
// one too.
void wireSelectionHandlers(pm::Page& form);

namespace {

using pm::ControlKind;
namespace names = fw::names;

// The columns from left to right: conditions end at 105, factor frames take 108 to 130, captions
// and boxes start at 164. The frames end at height 44, which leaves the space below them for the
// load lines that form2.cpp draws from 54 on.
constexpr double kChoiceLeft = 108, kChoiceTop = 12, kBoxesLeft = 164;

pm::Control& addLabel(pm::Page& p, const std::string& name, int index, const char* caption, double left, double top,
                      const std::string& frame = "") {
    auto& l = p.add(ControlKind::Label, name, index);
    l.setText(caption);
    l.setAutoSize(true);
    l.setTransparent(true);
    // Set before the move, whose position counts from the frame's corner; with no frame given, it
    // counts from the page.
    if (!frame.empty()) l.setContainer(frame);
    l.move(left, top);
    return l;
}

// Stacks one option per caption, numbered upward from first. A frameIndex of -1 stands for a frame
// that is not in an array. The click handlers receive these numbers, so the order of the captions
// carries meaning.
void addOptions(pm::Page& p, const std::string& frame, int frameIndex, const std::string& name, int first,
                const std::vector<const char*>& captions, double width, double pitch, double top = 5) {
    for (std::size_t k = 0; k < captions.size(); ++k) {
        auto& o = p.add(ControlKind::OptionButton, name, first + static_cast<int>(k));
        o.setText(captions[k]);
        o.setContainer(frame, frameIndex);
        o.move(2, top + pitch * static_cast<double>(k), width, 4.2);
    }
}

// The operating conditions.
void addConditions(pm::Page& p) {
    // The frame works as a small table: blanks inside the option captions bring speed and factor
    // under the headings at 46 and 78, so a changed caption has to keep its spacing.
    auto& dynamic = p.add(ControlKind::Frame, "fraEfm");
    // The same constant appears in the message of optEfs_Click, so the message names the frame as
    // the user sees it.
    dynamic.setText(kDynamicConditions);
    dynamic.move(5, 12, 100, 25);
    addLabel(p, "lblEfm", 1, "速度(m/min)", 46, 3.2, "fraEfm");
    addLabel(p, "lblEfm", 2, "荷重係数", 78, 3.2, "fraEfm");
    addOptions(p, "fraEfm", -1, "optEfm", 1,
               {"外部からの衝撃振動なし  <=15       1～1.5", "特に著しい衝撃振動なし　>15～60    1.5～2",
                "外部からの衝撃振動あり　>60        2～3.5"},
               96, 5.5, 7.5);
    // Four rows from 7.2 at a pitch of 4.5 end at 24.9, within the frame's 26; a fifth would not
    // fit.
    auto& stat = p.add(ControlKind::Frame, "fraEfs");
    stat.setText(kStaticConditions);
    stat.move(5, 39, 100, 26);
    addLabel(p, "lblEfs", -1, "静荷重係数", 78, 3.2, "fraEfs");
    addOptions(p, "fraEfs", -1, "optEfs", 1,
               {"常時運動しない 衝撃小  軸の撓み小　 1～1.3", "常時運動しない 衝撃有　こじり荷重   2～3",
                "普通運動　    普通荷重 軸の撓み小   1～1.5", "普通運動　    衝撃有  こじり荷重    2.5～5"},
               96, 4.5, 7.2);
}

// The factor frames, one per condition, all at one place and hidden.
void addFactorFrames(pm::Page& p, const std::string& frame, const std::string& options, const char* caption,
                     const std::vector<std::vector<const char*>>& factors) {
    // The place in the outer list is the condition number: list 2 goes into frame 2, which opens
    // when option 2 of the conditions is clicked.
    for (std::size_t f = 0; f < factors.size(); ++f) {
        const int k = static_cast<int>(f) + 1;
        auto& fr = p.add(ControlKind::Frame, frame, k);
        fr.setText(caption);
        fr.move(kChoiceLeft, kChoiceTop, 22, 32);
        fr.setVisible(false);
        // Frame k numbers its options from 10k + 1, so frame 3 starts at 31. More than ten factors
        // in a list would run into the next frame's numbers. Height is the tighter limit: six
        // options end at 30.2 of 32, and a seventh would not fit.
        addOptions(p, frame, k, options, 10 * k + 1, factors[f], 16, 4.2);
    }
}

void addBoxes(pm::Page& p) {
    const char* const captions[] = {kLoadFactorCaption, kStaticFactorCaption, kLifeCaption};
    const char* const boxes[] = {"txtEfm", "txtEfs", "txtN_need"};
    for (int k = 0; k < 3; ++k) {
        // The boxes lie at 12, 18 and 24, so the unit label at 24.5 stands beside the third one,
        // the life.
        const double top = 12 + 6.0 * k;
        addLabel(p, "lblBox", k + 1, captions[k], kBoxesLeft, top + 0.5);
        auto& b = p.add(ControlKind::TextBox, boxes[k]);
        b.setAlign(pm::TextAlign::Right);
        // Wide enough for eight digits, left of "k回".
        b.move(kBoxesLeft + 18.5, top, 16, 5);
        b.setTabIndex(k + 1);
    }
    addLabel(p, "lblBox", 4, "k回", kBoxesLeft + 35, 24.5);
    auto& life = p.add(ControlKind::Frame, "fraLife");
    life.setText("所要寿命");
    life.move(kBoxesLeft, 31, 38, 24);
    // Hidden until a static factor is chosen, then hidden again when a calculation starts.
    life.setVisible(false);
    const char* const legend[] = {"   1 =  1000 回", "  10 =   1 万回", " 100 =  10 万回", "1000 = 100 万回"};
    for (int k = 0; k < 4; ++k) addLabel(p, "lblLife", k + 1, legend[k], 2, 5 + 4.5 * k, "fraLife");
}

void addForm2Buttons(pm::Page& p) {
    auto& start = p.add(ControlKind::CommandButton, names::cmdCalc);
    start.setText("開始");
    start.move(208, 12, 20, 7);
    start.setVisible(false);
    const struct {
        const char* name;
        const char* caption;
    } hidden[] = {{"cmdDraw", "作図"}, {"cmdEnd", "終了"}};
    // These two get no position because they are hidden from the start; ending the program is done
    // from the menu.
    for (const auto& h : hidden) {
        auto& b = p.add(ControlKind::CommandButton, h.name);
        b.setText(h.caption);
        b.setVisible(false);
    }
    fw::addPauseButton(p, {.left = 208, .top = 21, .width = 20, .height = 6});
    if (pm::Control* pause = p.find(names::cmdPause)) pause->setVisible(false);
    fw::addUseColumn(p, 50, 1, 80, 2);
}

void designForm2(pm::Page& p) {
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    p.setCaption("Form2_rail_carriage_sizer");
    fw::addFrameworkControls(p, {.guideCaptions = {"操"}});
    addConditions(p);
    // The captions are also the data: a click copies them into the factor box, which is later read
    // as a number, so they must stay plain numbers. Each list covers the range printed in its
    // condition, such as 1.5 to 2 for the second.
    addFactorFrames(
        p, "fraEfmd", "optEfmd", "荷重係数",
        {{"1", "1.1", "1.2", "1.3", "1.4", "1.5"}, {"1.5", "1.6", "1.7", "1.8", "1.9", "2"}, {"2", "2.5", "3", "3.5"}});
    // Four lists for the four static conditions; kStaticFrames and the option loop in optEfs_Click
    // count on that number.
    addFactorFrames(p, "fraEfsd", "optEfsd", "静荷重係数",
                    {{"1", "1.1", "1.2", "1.3"},
                     {"2", "2.5", "3"},
                     {"1", "1.1", "1.2", "1.3", "1.4", "1.5"},
                     {"2.5", "3", "3.5", "4", "5"}});
    addBoxes(p);
    addForm2Buttons(p);
    // The order gives selectionMenu its case numbers, so an entry inserted here means renumbering
    // the cases there.
    static const char* const menu[] = {".", "        <--- 戻る", "     印刷 ", "     終了"};
    fw::addMenu(p, names::mnu_Form2, menu);
    wireSelectionHandlers(p);
}

}  // namespace

pm::Page Form2_rail_carriage_sizer("Form2_rail_carriage_sizer", designForm2);

}  // namespace rail_carriage_sizer
