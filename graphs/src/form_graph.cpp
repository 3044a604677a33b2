#include <string>

#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/secondary_page.h"
#include "fw/waiting.h"
#include "graphs/graph_pages.h"

namespace graphs {
namespace {

using pm::ControlKind;

constexpr int kLastCell = 120;
constexpr double kColumnLefts[] = {206, 216, 226, 236};
constexpr int kIntervals = 5;

void design(pm::Page& p) {
    p.setCaption("Graph");
    p.setMaximised(true);
    for (int i = 0; i <= kLastCell; ++i) {
        auto& cell = p.add(ControlKind::Label, "lblOOF", i);
        cell.setAutoSize(true);
        cell.move(206, fw::kLabelGridTop);
    }
    auto& pause = p.add(ControlKind::CommandButton, "cmdPause");
    pause.setText("Pause");
    pause.setFontSize(11.25);
    pause.move(206, 3, 21.4, 7);
    auto& frame = p.add(ControlKind::Frame, "fraWait");
    frame.setText("表示時間");
    frame.move(230, 2, 55, 16);
    static const char* const seconds[] = {"", " 5", "10", "15", "20", "25"};
    for (int i = 1; i <= kIntervals; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optWait", i);
        o.setText(seconds[i]);
        o.setContainer("fraWait");
        o.move(2 + 10.5 * (i - 1), 5, 10, 4);
        if (i == 2) o.setValue(1);
    }
    auto& unit = p.add(ControlKind::Label, "lblWait");
    unit.setText("(単位 秒)");
    unit.setAutoSize(true);
    unit.setContainer("fraWait");
    unit.move(2, 10.5);
    auto& running = p.add(ControlKind::Label, "lblPause");
    running.setAutoSize(true);
    running.move(206, 12);
    running.setVisible(false);
    fw::addFrameworkControls(p, {.guideCaptions = {"操", "1", "2", "3", "4", "5", "6", "7", "8", "9"}});
    static const char* const buttons[][2] = {{"cmdDraw", "作図"}, {"cmdCalc", "計算"}};
    for (const auto& b : buttons) {
        auto& c = p.add(ControlKind::CommandButton, b[0]);
        c.setText(b[1]);
        c.setVisible(false);
    }
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)", "        <--戻る", "     印刷", "     終了"};
    for (int i = 0; i <= 3; ++i) p.add(ControlKind::Menu, "mnu_graph_frm", i).setText(menu[i]);
}

// The caption of the first chosen interval, in seconds (0 when none is).
float chosenInterval() {
    for (int i = 1; i <= kIntervals; ++i) {
        pm::Control* o = Form_Graph.find("optWait", i);
        if (o && o->value() != 0) return fw::CSng(fw::Val(o->text()));
    }
    return 0;
}

void load(int) {
    if (pm::Control* esc = Form_Graph.find("txtEsc")) esc->setLeft(204);
    for (int i = 0; i <= 9; ++i)
        if (pm::Control* l = Form_Graph.find("lblSousa", i)) l->setVisible(false);
    for (const char* name : {"cmdPause", "fraWait"})
        if (pm::Control* c = Form_Graph.find(name)) c->setVisible(true);
    if (pm::Control* running = Form_Graph.find("lblPause"))
        running->setText(fw::NumText(chosenInterval()) + "(sec) 間隔 で 処理中");
    fw::layOutLabelGrid(Form_Graph, {.columnLefts = kColumnLefts, .lastLabel = kLastCell});
}

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", load);
    p.on(pm::Event::Click, "cmdPause", [](int) { fw::Pause_Chg(); });
    fw::onSecondaryMenu(p, "mnu_graph_frm");
}

}  // namespace

pm::Page Form_Graph("Form_Graph", designWithHandlers);

}  // namespace graphs
