/*
 * Builds the sizer's main window: the input table, the calculate and pause buttons, the listing
 * and sort options, the number bar and the menu. The page Form1 receives design, which places the
 * controls and then hands the page to wireHandlers. Handlers in the other files look controls up
 * again by name and index, so a name or index changed here must change there too. Several controls
 * start hidden and are shown by the handlers when they apply.
 */
#include <cmath>
#include <string>

#include "cone_single_sizer.h"
#include "fw/control_names.h"
#include "fw/guidance.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "pm/font.h"
#include "pm/page.h"

namespace cone_single_sizer {

void wireHandlers(pm::Page& form);

namespace {

using pm::ControlKind;
namespace names = fw::names;

// Input rows: caption, value box (its design text the default) and unit,
// under the header row 0.
// clang-format off
constexpr fw::InputTableRow kInputRows[] = {
    {"項目",            "数値", "単位"},
    {" Fr ﾗｼﾞｭｱﾙ荷重",  "2000", "kgf"},
    {" Fa ｱｷｭｼｬﾙ荷重",  "3000", "kgf"},
    {" 軸受 内径 min",  "20",   "mm"},
    {" 回転速度",       "100",  "rpm"},
    {" 所要寿命",       "1000", "h"},
};
// clang-format on

pm::Control& addOption(pm::Page& p, const std::string& frame, const std::string& name, int index, const char* caption,
                       double top) {
    auto& o = p.add(ControlKind::OptionButton, name, index);
    o.setText(caption);
    o.setContainer(frame);
    o.move(2, top, 24, 4.5);
    return o;
}

// The catalog listing: shown or not, and its order.
void addListingFrames(pm::Page& p) {
    auto& data = p.add(ControlKind::Frame, "fraData");
    data.setText("ﾍﾞｱﾘﾝｸﾞ ﾃﾞｰﾀ");
    data.move(212, 12, 30, 17);
    addOption(p, "fraData", "optData", 0, "消す", 5.5);
    addOption(p, "fraData", "optData", 1, "表示(全5頁)", 11);

    auto& sort = p.add(ControlKind::Frame, "fraSort");
    sort.setText("Sort  ");
    sort.move(212, 31, 30, 29);
    auto& up = p.add(ControlKind::Label, "lblSort");
    up.setText("昇順");
    up.setContainer("fraSort");
    up.move(16, 0.5, 10, 4);
    const struct {
        int index;
        // The option index doubles as the sort mode: chosenSort returns it and passes it on to the
        // catalog listing. Mode 2 keeps catalog order and is the one preset below.
        const char* caption;
    } sorts[] = {{2, "しない"}, {3, "外径"}, {9, "Cr"}, {10, "Cor"}};
    double top = 5.5;
    for (const auto& s : sorts) {
        auto& o = addOption(p, "fraSort", "optSort", s.index, s.caption, top);
        if (s.index == 2) o.setValue(1);
        // The options stand at 5.5, 11, 16.5 and 22; the last ends at 26.5, inside the frame's
        // height of 29.
        top += 5.5;
    }
}

void addButtons(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(212, 63, 20, 7);
    // Stays hidden until Next_Input finds no empty row, or the menu's second sample has filled
    // them.
    calc.setVisible(false);
    fw::addPauseButton(p, {.left = 212, .top = 72, .width = 20, .height = 6});
    fw::addPauseLabel(p, {.left = 212, .top = 79});
}

// The scroll bar through the registration numbers with its labels; hidden.
void addNumberBar(pm::Page& p) {
    auto& bar = p.add(ControlKind::VScrollBar, "vscNo");
    bar.move(246, 100, 5, 60);
    // The range runs backwards, with 127 at the min end and 1 at the max end.
    bar.setMin(127);
    bar.setMax(1);
    bar.setLargeChange(20);
    bar.setVisible(false);
    static const char* const captions[] = {"No. 変更", "max 127", "min   1", "No.", "Cr", "Cor", "a", "e", "Y2", "Yo"};
    for (int i = 0; i <= 9; ++i) {
        auto& l = p.add(ControlKind::Label, "lblNo", i);
        l.setText(captions[i]);
        l.setAutoSize(true);
        // Labels 0 to 2 stand beside the bar at x 252, y 100, 105 and 110. Labels 3 to 9 form
        // their own column at x 212, from y 100 to 130, and vscNo_Change fills them.
        l.move(i < 3 ? 252 : 212, i < 3 ? 100 + 5.0 * i : 100 + 5.0 * (i - 3), 30, 4);
        l.setVisible(false);
    }
}

// Controls the shared page reset addresses: the adopt label and options.
void addAdoptOptions(pm::Page& p) {
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
    fw::addRowOptions(p, names::optUse, 50, 1, 80);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    fw::addInputTable(p, kInputRows,
                      {.captionWidth = 30,
                       .valueWidth = std::ceil(fw::keta8BoxWidth(pm::FontSpec{}.size)),
                       .unitWidth = 12,
                       .centredHeading = true});
    addButtons(p);
    addListingFrames(p);
    addNumberBar(p);
    addAdoptOptions(p);
    fw::addReferenceBox(p, 212, 86, 40);
    fw::addHintTimer(p, 100, true);
    // Entry 0 is the heading. Entries 1 to 6 must keep the order of the commands in menu(), since
    // the click handler passes on only the index.
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",       "       再入力",         "       Sample",
                                       "       Sample 2", "       所要寿命の目安", "       印刷",
                                       "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
    wireHandlers(p);
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace cone_single_sizer
