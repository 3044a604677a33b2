/*
 * Runs the menu of the main window: clear the input, fill in the sample, show the formulas or end
 * the program.
 */
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "torque_chart/torque_chart.h"
#include "torsion/formula_page.h"

namespace torque_chart {

void Formula_Page() {
    fw::Show_Read_Me([] { torsion::Formula_Page(torsion::kChartFormulas); });
}

namespace {

// The defaults, drawn when the user clicks the chart button.
void sample() {
    // Comes first because it empties the rows and hides the chart button, which would undo the
    // steps below.
    Restart_Input();
    fw::writeDefaults(Form1, 2);
    if (pm::Control* calc = Form1.find(fw::names::cmdCalc)) calc->setVisible(true);
    Sousa("End_Inp");
}

}  // namespace

void menu(int n) {
    static const fw::MenuBar kBar{.commands = {Restart_Input, sample, Formula_Page, fw::endProgram},
                                  .hidesReference = true};
    fw::runMenu(Form1, kBar, n);
}

}  // namespace torque_chart
