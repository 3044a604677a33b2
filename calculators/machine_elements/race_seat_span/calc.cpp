#include <string>

#include "drawing/kit_state.h"
#include "fw/control_names.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/text.h"
#include "race_seat_span.h"

namespace race_seat_span {

namespace {
// The table's left edge and the sketches' left edge, page mm.
constexpr float kTableLeft = 15, kTableRight = 158;
}  // namespace

void Calc_Bh() {
    fw::PubObj = &Form1;
    if (pm::Control* esc = Form1.find(fw::names::txtEsc)) Form1.setFocus(*esc);
    if (pm::Control* calc = Form1.find(fw::names::cmdCalc)) calc->setVisible(false);
    Form1.cls();
    fillSeatTable(pa > 0 ? pa : kDefaultPressure);
    // The table keeps left of the sketches.
    const float fontSize = seatTableFontSize(kTableRight - kTableLeft - 2);
    // The sketches in the free column right of the table (placed higher,
    // they ran off the top of the page): at 2.2 model mm a page mm with
    // their origin at page (170, 60), then the seat widths at scale 1.
    drawing::Ko = 2.2f;
    Draw_Seat(170 * 2.2f, 124 * 2.2f);
    drawSeatWidths(185, 74);
    fw::Moji_XY(1.0001f, 36, 38, -10, "           62 系            ");
    fw::Moji_XY(1.0001f, 100, 38, -10, "           63 系             ");
    fw::PrintJL_2(kTableLeft, 40, fontSize, 0, 2, -1, 32, 13);
    Sousa("Calc");
    ++fw::nCALC;
}

}  // namespace race_seat_span
