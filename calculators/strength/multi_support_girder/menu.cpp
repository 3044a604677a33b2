#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/rounding.h"
#include "fw/secondary_page.h"
#include "fw/shown_number.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "multi_support_girder.h"

namespace multi_support_girder {
namespace {

namespace names = fw::names;

// The defaults in every row, without Enter; the explanations go.
void sampleLoad() {
    Clr_Input();
    for (int i = 1; i <= 7; ++i) {
        pm::Control* box = Form1.find(names::txtInp, i);
        if (!box) continue;
        box->setVisible(true);
        box->setText(i <= 6 ? fw::Str_Keta8(fw::Inp_Def(i)) : fw::NumText(fw::Inp_Def(i)));
    }
    show(names::lblRem, 1, false);
    show(names::lblRem, 2, false);
}

void setRow(int i, const char* text) {
    if (pm::Control* box = Form1.find(names::txtInp, i)) box->setText(text);
}

// Sample of n supports (4 to 6) on the 3000 mm beam.
void sampleOf(const char* supports) {
    sampleLoad();
    setRow(2, supports);
    setRow(3, "    3000");
    Input_Sketch();
    Calc();
}

// The defaults calculated at once.
void sample() {
    sampleLoad();
    Calc();
}

}  // namespace

void Input_Sketch() {
    fw::PubObj = &Form1;
    Form1.cls();
    const int n = fw::CInt(rowValue(2));
    const float L = rowValue(3);
    if (n < 2 || !(L > 0)) return;
    // The beam 100 page mm long from x 50, at page y 90.
    const float ko = L / 100;
    drawing::Ko = ko;
    const float x0 = 50 * ko, y = 94 * ko, s = L / static_cast<float>(n - 1);
    drawing::Gi(1.0092f, x0, y, x0 + L, y);
    for (int k = 0; k < n; ++k) {
        const float x = x0 + s * static_cast<float>(k);
        drawing::gArrow_Bold(2.0001f, x, y, 90, 0);
        if (k > 0) drawing::gSunpo(1, x - s, y, x, y, y, -2, fw::ShownNumberSigned(s, 0), -1);
    }
}

void menu(int n) {
    static const fw::MenuBar kBar{.commands = {Clr_Input, sample, [] { sampleOf("       4"); },
                                               [] { sampleOf("       5"); }, [] { sampleOf("       6"); },
                                               [] { fw::Show_Read_Me(Read_Me); }, fw::Printer_Print, fw::endProgram}};
    // An entry without a command leaves the last one standing.
    if (fw::runMenu(Form1, kBar, n)) Last_Mnu = static_cast<int16_t>(n);
}

}  // namespace multi_support_girder
