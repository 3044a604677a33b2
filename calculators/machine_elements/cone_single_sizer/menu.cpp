/*
 * Carries out the window's menu commands, the catalog listing and the drawing of a single bearing.
 * The samples go through fillDefaults, which resets the page before it writes the rows, and then
 * either calculate or wait for the button. The listing takes the place of the input rows on the
 * same page, and Re_Input brings them back.
 */
#include <string>

#include "bearing_reference/life_tables.h"
#include "bearings/tapered_roller_catalog.h"
#include "bearings/tapered_roller_listing.h"
#include "cone_single_sizer.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/window_commands.h"
#include "tapered/pair_life.h"
#include "tapered_bearings/bearing_drawing.h"

namespace cone_single_sizer {

namespace {

using bearings::BeaT_;
using bearings::BeaTm_;
namespace names = fw::names;

constexpr float kListingX = 20, kListingY = 10;

void showMenu(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

// The defaults in every row.
void fillDefaults() {
    // The reset comes first because it empties rows 1 to 5; after the defaults it would wipe them.
    Re_Input();
    fw::writeDefaults(Form1, 5);
}

// The sort mode of the chosen option (its index), catalog order when none.
int chosenSort() {
    for (int mode : {2, 3, 9, 10})
        if (pm::Control* o = Form1.find("optSort", mode); o && o->value() != 0) return mode;
    return 2;
}

void setLabel(int i, const std::string& text) {
    if (pm::Control* l = Form1.find("lblNo", i)) l->setText(text);
}

}  // namespace

// Index 0 returns to the input rows, any other lists the catalog. The sort options also arrive
// here, with index 1, so choosing an order lists at once.
void optData_Click(int index) {
    if (index == 0) {
        Re_Input();
        return;
    }
    fw::PubObj = &Form1;
    showMenu(names::cmdPause, true);
    for (int i = 0; i <= 5; ++i) {
        showMenu(names::txmInp, false, i);
        showMenu(names::txtInp, false, i);
        showMenu(names::txdInp, false, i);
    }
    // Re_Input later restores the text of mark 0.
    for (int i = 0; i <= 1; ++i)
        if (pm::Control* l = Form1.find(names::lblSousa, i)) l->setText("");
    bearings::Print_d_BeaT(kListingX, kListingY, chosenSort());
}

void vscNo_Change() {
    pm::Control* bar = Form1.find("vscNo");
    if (!bar) return;
    const int row = bar->value();
    // Cell (0, 0) holds the number of catalog rows, so a bar value outside 1 to that count draws
    // nothing.
    if (row < 1 || row > static_cast<int>(BeaT_(0, 0))) return;
    // One bearing at a time: the one chosen before goes.
    fw::PubObj = &Form1;
    Form1.cls();
    drawing::Ko = 1;
    const float x = 90, y = 100;
    tapered::g_Bea_T(.0001f, x, y, 0, BeaTm_(row, 1));
    // T runs along x and the diameters are centred on y. For row 24, T is 20.75, so the outer
    // ring's face lies at 90 + 20.75 = 110.75.
    const float T = BeaT_(row, 4), D = BeaT_(row, 3), d = BeaT_(row, 2);
    drawing::gSunpo(1, x, y + D / 2, x + T, y + D / 2, y + D / 2, 1, "T = ", 2);
    drawing::gSunpo(6, x + T, y - D / 2, x + T, y + D / 2, x + T, 1, "D = ", 1);
    drawing::gSunpo(7, x, y - d / 2, x, y + d / 2, x, -1, "d = ", 1);
    setLabel(3, "呼び " + BeaTm_(row, 1));
    // Label index is the catalog column less 5: column 9 goes to label 4, column 14 to label 9.
    setLabel(4, "Cr  =" + fw::NumTextSigned(BeaT_(row, 9)));
    setLabel(5, "Cor =" + fw::NumTextSigned(BeaT_(row, 10)));
    setLabel(6, "a   =" + fw::NumTextSigned(BeaT_(row, 11)));
    setLabel(7, "e   =" + fw::NumTextSigned(BeaT_(row, 12)));
    setLabel(8, "Y2  =" + fw::NumTextSigned(BeaT_(row, 13)));
    setLabel(9, "Yo  =" + fw::NumTextSigned(BeaT_(row, 14)));
}

namespace {

void sample() {
    fillDefaults();
    Calc_2();
}

// The defaults, sized when the user clicks 計算.
void sampleToCalculate() {
    fillDefaults();
    // Needed after fillDefaults, whose reset hides the button.
    showMenu(names::cmdCalc, true);
    Sousa("End_Inp");
}

// The listing's frame stays off the printout.
void printWindow() {
    showMenu("fraData", false);
    fw::Printer_Print();
    showMenu("fraData", true);
}

}  // namespace

void menu(int n) {
    static const fw::MenuBar kBar{.commands = {Re_Input, sample, sampleToCalculate,
                                               bearing_reference::Life_Bearing_Table, printWindow, fw::endProgram},
                                  .hidesReference = true};
    // Set before runMenu so that the number is in place while the command runs.
    tapered::Menu_No = static_cast<int16_t>(n);
    fw::runMenu(Form1, kBar, n);
}

}  // namespace cone_single_sizer
