/*
 * Runs the main form's commands from one static table that menu hands to fw::runMenu with the
 * chosen number. The sample and the test entry both begin with fillDefaults; the sample then fills
 * the load table itself and calculates, while the test entry goes on to the load editor.
 */
#include "axle_multiload_sizer.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/window_commands.h"

namespace axle_multiload_sizer {
namespace {

void fillDefaults() {
    Restart_Input();
    fw::writeDefaults(Form1, 10, fw::BoxText::Plain);
    readInputs();
}

// Point loads straight down and at 60 degrees, distributed loads straight
// down and at 30 degrees.
void sample() {
    fillDefaults();
    const float loads[4][5] = {
        {1, 10000, 0, 0, 0}, {1, 10000, 2300, 0, 60}, {2, 1000, 150, 1500, 0}, {2, 2000, 200, 2000, 30}};
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c <= 4; ++c) fw::E_(r, c) = loads[r - 1][c];
    // Must match the number of rows written above, because the selection reads E_ rows 1..Ei_MAX.
    fw::Ei_MAX = 4;
    show("fraTyp", false);
    show("fraInp_E", false);
    show("cmdAdd", true);
    Calc();
}

void print() {
    // The button's state is kept so that a button hidden before printing is not revealed by it.
    pm::Control* diagrams = Form1.find("cmdForm2");
    const bool shown = diagrams && diagrams->visible();
    show("cmdForm2", false);
    fw::Printer_Print_Btn();
    show("cmdForm2", shown);
}

// The Test entry: the defaults, then the load editor.
void testLoads() {
    fillDefaults();
    Load_Edit_Open();
}

}  // namespace

void menu(int n) {
    static const fw::MenuBar kBar{
        .commands = {Restart_Input, sample, [] { fw::Show_Read_Me(Read_Me_Page); }, print, fw::endProgram, testLoads}};
    fw::runMenu(Form1, kBar, n);
}

}  // namespace axle_multiload_sizer
