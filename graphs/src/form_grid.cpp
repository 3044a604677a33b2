/*
 * Builds and runs the grid page, where the user enters an X and reads the calculated Y. design
 * creates the controls, load makes the page current, runs the framework's layout and then places
 * the read-out row, and designWithHandlers connects the events. Keys in the boxes go to readOutKey
 * and the print entry of the menu to printFormGrid, both working on Form_Grid.
 */
#include <string>
#include <utility>

#include "form_grid_print.h"
#include "form_grid_readout.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/page_design.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "graphs/graph_pages.h"

namespace graphs {
namespace grid_page {

using pm::ControlKind;
using namespace detail;

constexpr int kLastCell = 150;
constexpr double kColumnLefts[] = {206, 211, 226, 261, 276};

void design(pm::Page& p) {
    static const char* const captions[] = {" X", " Y (計算値)"};
    // Index 1 is X and index 2 is Y, for captions and boxes alike; click, readOutKey and the print
    // code rely on this numbering. The array counts from 0, hence captions[i - 1].
    for (int i = 1; i <= 2; ++i) {
        auto& m = p.add(ControlKind::TextBox, fw::names::txmInp, i);
        m.setText(captions[i - 1]);
        m.setWidth(21.5);
        m.setHeight(5);
    }
    for (int i = 1; i <= 2; ++i) {
        auto& t = p.add(ControlKind::TextBox, fw::names::txtInp, i);
        t.setWidth(25);
        t.setHeight(5);
        t.setAlign(pm::TextAlign::Center);
        t.setTabIndex(i);
    }
    auto& check = p.add(ControlKind::Label, fw::names::lblCheck);
    check.setText("指定したXの時のYを求める");
    check.setAutoSize(true);
    check.setTransparent(true);
    for (int i = 0; i <= kLastCell; ++i) {
        auto& cell = p.add(ControlKind::Label, fw::names::lblOOF, i);
        cell.setAutoSize(true);
        // One common starting spot; layOutLabelGrid in load sets the final places.
        cell.move(206, fw::kLabelGridTop);
    }
    fw::addFrameworkControls(
        p, {.guideCaptions = {"操作", "S(1)", "S(2)", "S(3)", "S(4)", "S(5)", "S(6)", "S(7)", "S(8)", "S(9)"},
            .focusLabel = true});
    auto& running = p.add(ControlKind::Label, fw::names::lblPause);
    running.setVisible(false);
    static const std::pair<fw::ControlName, const char*> buttons[] = {
        {fw::names::cmdDraw, "作図"}, {fw::names::cmdCalc, "計算"}, {fw::names::cmdPause, "Pause"}};
    for (const auto& [name, caption] : buttons) {
        auto& c = p.add(ControlKind::CommandButton, name);
        c.setText(caption);
        c.setVisible(false);
    }
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)", "        <-- 前 の 画面 に 戻る", "     印刷", "     終了"};
    for (int i = 0; i <= 3; ++i) p.add(ControlKind::Menu, fw::names::mnu_graph_frm, i).setText(menu[i]);
}

// Form_Ini takes the defaults of the input rows from the current page's
// txtInp boxes; the read-out boxes hold none, so the main window's
// defaults are kept through it.
void layOutAsFrameworkPage() {
    // Held by value: a reference would show the table as Form_Ini leaves it, with nothing to put
    // back.
    const fw::Table1<float> defaults = fw::Inp_Def;
    fw::Form_Ini();
    fw::Inp_Def = defaults;
    fw::Sousa_Hide_7();
}

void load(int) {
    fw::setGuidance(Form_Grid, false);
    // Has to come before layOutAsFrameworkPage, since Form_Ini works on the current page.
    // readOutKey later draws its marks on whatever page is current.
    fw::PubObj = &Form_Grid;
    Form_Grid.show();
    Form_Grid.setCaption(fw::Pro_Name + std::string(10, ' ') + fw::Pro_Date);
    layOutAsFrameworkPage();
    struct Place {
        fw::ControlName name;
        int index;
        double left, top;
    };
    // The captions start at 150 and are 21.5 wide, so they end at 171.5, just short of the boxes
    // at 172. Index -1 goes with lblCheck, which was added without an index.
    static const Place places[] = {{fw::names::txmInp, 1, 150, 165},
                                   {fw::names::txmInp, 2, 150, 170},
                                   {fw::names::txtInp, 1, 172, 165},
                                   {fw::names::txtInp, 2, 172, 170},
                                   {fw::names::lblCheck, -1, 150, 160}};
    // Comes after the framework's layout, so these positions are the ones that hold.
    for (const Place& at : places)
        if (pm::Control* c = Form_Grid.find(at.name, at.index)) c->move(at.left, at.top);
    fw::layOutLabelGrid(Form_Grid, {.columnLefts = kColumnLefts, .lastLabel = kLastCell, .rowShift = 2});
}

void gotFocus(int i) {
    // Called before the hint is hidden, so that a hint it puts up does not stay.
    fw::Inp_GotFocus(i);
    // The read-out boxes take no default value: no hint for one.
    if (pm::Control* hint = Form_Grid.find(fw::names::lblSousa, 3)) hint->setVisible(false);
}

// A click into either box empties both and starts at X.
void click(int) {
    // Writes a blank, not an empty text. printFormGrid leaves the row off the paper only when the
    // X box is empty, so a box holding a blank counts as filled there.
    for (int i = 1; i <= 2; ++i)
        if (pm::Control* t = Form_Grid.find(fw::names::txtInp, i)) t->setText(" ");
    if (pm::Control* x = Form_Grid.find(fw::names::txtInp, 1)) Form_Grid.setFocus(*x);
}

void designWithHandlers(pm::Page& p) {
    // Creates the controls before handlers are attached under their names.
    design(p);
    p.on(pm::Event::Load, "", load);
    p.on(pm::Event::GotFocus, fw::names::txtInp, gotFocus);
    p.on(pm::Event::LostFocus, fw::names::txtInp, [](int i) { fw::Inp_LostFocus(i); });
    p.onKey(fw::names::txtInp, [](int i, int& key) { readOutKey(Form_Grid, i, key); });
    p.on(pm::Event::Click, fw::names::txtInp, click);
    fw::onSecondaryMenu(p, fw::names::mnu_graph_frm, {.print = [] { printFormGrid(Form_Grid); }});
}

}  // namespace grid_page

// The handlers name this object directly, so the design function is tied to this one page.
pm::Page Form_Grid("Form_Grid", grid_page::designWithHandlers);

}  // namespace graphs
