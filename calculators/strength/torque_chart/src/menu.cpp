#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "torque_chart/torque_chart.h"
#include "torsion/formula_page.h"

namespace torque_chart {

void Formula_Page() {
    fw::Show_Read_Me([] { torsion::Formula_Page(torsion::kChartFormulas); });
}

void menu(int n) {
    fw::PubObj = &Form1;
    fw::Sousa_Hide_5();
    if (pm::Control* ref = Form1.find(fw::names::fraRef)) ref->setVisible(false);
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1: Restart_Input(); break;
        case 2:
            Restart_Input();
            fw::writeDefaults(Form1, 2);
            if (pm::Control* calc = Form1.find(fw::names::cmdCalc)) calc->setVisible(true);
            Sousa("End_Inp");
            break;
        case 3: Formula_Page(); break;
        case 4: fw::endProgram(); break;
        default: break;
    }
}

}  // namespace torque_chart
