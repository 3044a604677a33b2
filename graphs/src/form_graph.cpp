/*
 * Builds the graph page and prepares it when it loads. design creates the label cells, the pause
 * and interval controls, the buttons and the menu; load then shows the pause controls, writes the
 * chosen interval into the running text and lays out the cells. designWithHandlers joins the two
 * and is handed to the Form_Graph object.
 */
#include <string>
#include <utility>

#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "fw/secondary_page.h"
#include "graphs/graph_pages.h"

namespace graphs {
namespace graph_page {

using pm::ControlKind;

// The last index, not the count: cells 0 to 120 make 121 labels. design and load share it, so that
// the layout covers the labels created.
constexpr int kLastCell = 120;
constexpr double kColumnLefts[] = {206, 216, 226, 236};

void design(pm::Page& p) {
    p.setCaption("Graph");
    p.setMaximised(true);
    for (int i = 0; i <= kLastCell; ++i) {
        auto& cell = p.add(ControlKind::Label, fw::names::lblOOF, i);
        cell.setAutoSize(true);
        // The cells start out on one spot; their columns are set by layOutLabelGrid in load.
        cell.move(206, fw::kLabelGridTop);
    }
    // The display interval is read at load, not on a click.
    fw::addPauseButton(p,
                       {.left = 206, .top = 3, .width = 21.4, .visible = true, .paleGreen = false, .fontSize = 11.25});
    // Five options of width 10, set 10.5 apart from 2, end at 2 + 4 * 10.5 + 10 = 54, inside the
    // box width of 55.
    fw::addDisplayTimeOptions(p, {.left = 230,
                                  .top = 2,
                                  .width = 55,
                                  .height = 16,
                                  .captions = {" 5", "10", "15", "20", "25"},
                                  .preset = 2,
                                  .visible = true,
                                  .layout = {.left = 2, .top = 5, .dx = 10.5, .dy = 0, .width = 10},
                                  .unitLeft = 2,
                                  .unitTop = 10.5});
    fw::addPauseLabel(p, {.left = 206, .top = 12});
    fw::addFrameworkControls(p, {.guideCaptions = {"操", "1", "2", "3", "4", "5", "6", "7", "8", "9"}});
    static const std::pair<fw::ControlName, const char*> buttons[] = {{fw::names::cmdDraw, "作図"},
                                                                      {fw::names::cmdCalc, "計算"}};
    for (const auto& [name, caption] : buttons) {
        auto& c = p.add(ControlKind::CommandButton, name);
        c.setText(caption);
        c.setVisible(false);
    }
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)", "        <--戻る", "     印刷", "     終了"};
    for (int i = 0; i <= 3; ++i) p.add(ControlKind::Menu, fw::names::mnu_graph_frm, i).setText(menu[i]);
}

// The caption of the first chosen interval, in seconds (0 when none is).
float chosenInterval() {
    float seconds = 0;
    fw::takeChosenDisplayTime(Form_Graph, seconds);
    return seconds;
}

void load(int) {
    // Here and below, controls are looked up by name and passed over when the page has none of
    // that name.
    if (pm::Control* esc = Form_Graph.find(fw::names::txtEsc)) esc->setLeft(204);
    for (int i = 0; i <= 9; ++i)
        if (pm::Control* l = Form_Graph.find(fw::names::lblSousa, i)) l->setVisible(false);
    for (fw::ControlName name : {fw::names::cmdPause, fw::names::fraWait})
        if (pm::Control* c = Form_Graph.find(name)) c->setVisible(true);
    if (pm::Control* running = Form_Graph.find(fw::names::lblPause))
        running->setText(fw::NumText(chosenInterval()) + "(sec) 間隔 で 処理中");
    fw::layOutLabelGrid(Form_Graph, {.columnLefts = kColumnLefts, .lastLabel = kLastCell});
}

void designWithHandlers(pm::Page& p) {
    // Runs first, so the menu entries exist when onSecondaryMenu is given their name.
    design(p);
    p.on(pm::Event::Load, "", load);
    fw::onSecondaryMenu(p, fw::names::mnu_graph_frm);
}

}  // namespace graph_page

// load and chosenInterval reach this object by its global name, not through a parameter; a second
// page built with the same design would have its load act on this one.
pm::Page Form_Graph("Form_Graph", graph_page::designWithHandlers);

}  // namespace graphs
