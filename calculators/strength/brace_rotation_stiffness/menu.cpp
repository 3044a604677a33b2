#include "brace_rotation_stiffness.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"

namespace brace_rotation_stiffness {

void menu(int n) {
    fw::PubObj = &Form1;
    fw::Sousa_Hide_5();
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1: Restart_Input(); break;
        case 2:
            Restart_Input();
            Sousa("Sample");
            fw::writeDefaults(Form1, 2);
            break;
        case 3:
            Restart_Input();
            Read_Me_Page();
            break;
        case 4:
            Restart_Input();
            Formula_Page();
            break;
        case 5: fw::Printer_Print(); break;
        case 6: fw::endProgram(); break;
        default: break;
    }
}

}  // namespace brace_rotation_stiffness
