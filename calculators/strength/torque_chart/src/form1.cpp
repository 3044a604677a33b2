/*
 * Builds the main window and wires its events to the input, chart and menu functions. It also
 * holds the program and unit edition in use, which the chart reads through edition(). window() has
 * to run before the page loads, because the design and the title take their units and defaults
 * from that edition.
 */
#include <string>

#include "fw/control_names.h"
#include "fw/input_rows.h"
#include "fw/page_design.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "resets/registry.h"
#include "torque_chart/torque_chart.h"

namespace torque_chart {
namespace {

using pm::ControlKind;
namespace names = fw::names;

fw::Program g_program{"torque_chart_metric"};
const ChartEdition* g_edition = &kMetricChart;

// Without this, an edition chosen through window() would carry over; the values repeat the
// initialisers above and must change with them.
void resetEdition() {
    g_program = fw::Program{"torque_chart_metric"};
    g_edition = &kMetricChart;
}
RESETS_ENTRY("torque_chart", resets::Layer::Modules, &resetEdition);

// The edition gives the defaults and the unit of the two rows.
void addInputRows(pm::Page& p) {
    // The heading comes first, so the torque rows fall on indexes 1 (min) and 2 (max), which the
    // input checks and the chart use.
    const fw::InputTableRow rows[] = {{"項目", "数値", "単位"},
                                      {" トルク min", g_edition->defaults[0], g_edition->torqueUnit},
                                      {" トルク max", g_edition->defaults[1], g_edition->torqueUnit}};
    // Wide enough for an 8-digit value in E notation.
    fw::addInputTable(p, rows, {.valueWidth = 23});
}

void addControls(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("ｸﾞﾗﾌ 作成");
    calc.move(78, 17, 24, 6);
    // Inp_Chk_Next or the sample command shows the button once both rows hold a value;
    // Restart_Input hides it again.
    calc.setVisible(false);
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
    fw::addRowOptions(p, names::optUse, 50, 19, 60);
    // The start-up hints stay until an input step or a menu entry hides them.
    auto& timer = p.add(ControlKind::Timer, names::Timer1);
    timer.setInterval(2000);
    timer.setEnabled(false);
    fw::addReferenceBox(p, 110, 36, 40);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addInputRows(p);
    addControls(p);
    // After the bar's caption, the four entries stand in the order of the commands in menu();
    // reorder both together.
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)", "        再入力", "     Sample", "　   公式", "     終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = g_program,
                            .settings = [] { fw::rowsWithDefaults(2); },
                            .title = std::string("材料力学") + g_edition->units,
                            .reset = Restart_Input,
                        });
}

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", startUp);
    p.on(pm::Event::Click, names::cmdCalc, [](int) { Torque_Chart(); });
    fw::wireInputRows(p, {.sousa = Sousa, .enter = inputRowEnter});
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) { menu(n); });
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

// Keeps a copy of the program but only the address of the edition, so the edition must outlive the
// window; the two constexpr editions do.
pm::Page& window(const fw::Program& program, const ChartEdition& e) {
    g_program = program;
    g_edition = &e;
    return Form1;
}

const ChartEdition& edition() { return *g_edition; }

}  // namespace torque_chart
