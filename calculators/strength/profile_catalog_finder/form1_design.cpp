/*
 * Lays out the finder's main window and then connects its handlers. design adds the input table,
 * the two option frames, the buttons, the reference box, the hint timer and the menu. The other
 * sources find these controls by name and index, so both must agree with the lookups there.
 */
#include "fw/control_names.h"
#include "fw/guidance.h"
#include "fw/page_design.h"
#include "pm/page.h"
#include "profile_catalog_finder.h"

namespace profile_catalog_finder {

// Defined in form1.cpp and declared only here, so the two signatures must be kept the same.
void wireHandlers(pm::Page& form);

namespace {

using pm::ControlKind;
namespace names = fw::names;

// Input rows: caption, value box (its design text the default) and unit,
// under the header row 0.
constexpr fw::InputTableRow kInputRows[] = {
    {"項目", "数値", "単位"},
    {" 梁全長", "     2000", "mm"},
    {" 所要 Ix", "       70", "cm^4"},
    {" 所要 Zx", "       60", "cm^3"},
};
constexpr fw::InputTableLayout kTable{
    .top = 16, .captionWidth = 22, .valueWidth = 23, .unitWidth = 12, .pitch = 6, .height = 5.5, .centredHeading = true};

// A frame of option buttons stacked 5.5 mm apart.
void addOptionFrame(pm::Page& p, const std::string& frame, const char* caption, const std::string& option,
                    std::initializer_list<const char*> captions, int preset, double left) {
    auto& f = p.add(ControlKind::Frame, frame);
    f.setText(caption);
    // The height follows the number of options: three give 23 mm, four give 28.5 mm.
    f.move(left, 14, 24, 6.5 + 5.5 * static_cast<double>(captions.size()));
    int i = 0;
    for (const char* c : captions) {
        ++i;
        auto& o = p.add(ControlKind::OptionButton, option, i);
        o.setText(c);
        o.setContainer(frame);
        o.move(3, 5.5 * i, 18, 4.5);
        // preset counts from 1, so 2 selects the limit 300 and 1 the family order. Only the index
        // is read back, so the captions must keep the order of kLimits and kColumns.
        if (i == preset) o.setValue(1);
    }
}

void addButtons(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(27, 41, 20, 7);
    // Hidden until Next_Input finds no empty row; Calc hides it again.
    calc.setVisible(false);
    // Present in the window and never used.
    auto& draw = p.add(ControlKind::CommandButton, names::cmdDraw);
    draw.setText("作図");
    draw.move(5, 41, 20, 7);
    draw.setVisible(false);
    auto& pause = p.add(ControlKind::CommandButton, names::cmdPause);
    pause.setText("Pause");
    pause.move(5, 49, 20, 6);
    pause.setVisible(false);
    auto& running = p.add(ControlKind::Label, names::lblPause);
    running.move(27, 49, 30, 4);
    running.setVisible(false);
}

void addMenu(pm::Page& p) {
    static const char* const entries[] = {"(ﾒﾆｭ-ﾊﾞｰ)", "       再入力", "       Sample", "       印刷", "       終了"};
    fw::addMenu(p, names::mnu_Form1, entries);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    fw::addInputTable(p, kInputRows, kTable);
    addOptionFrame(p, "fraElk", "細長比max", "optElk", {"200", "300", "500"}, 2, 64);
    addOptionFrame(p, "fraNarabi", "表示順", "optNarabi", {"呼び", "重量", "価格", "δY"}, 1, 91);
    addButtons(p);
    fw::addReferenceBox(p, 121, 36, 60);
    fw::addHintTimer(p, 2000, true);
    addMenu(p);
    // Comes last, when the controls it refers to by name have been added.
    wireHandlers(p);
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace profile_catalog_finder
