#include <array>

#include "axle_multiload_sizer.h"
#include "fw/control_names.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/table_printer_titled.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/trig.h"
#include "shaft_selection.h"
#include "svc/services.h"

namespace axle_multiload_sizer {
namespace {

namespace names = fw::names;

int16_t mounting() {
    pm::Control* vertical = Form1.find("optTyp_Set", 2);
    return vertical && vertical->value() != 0 ? kVertical : kHorizontal;
}

// The row of the range with the largest combined value (the first of
// equal ones) in blue.
void Mark_Max_Row(int first, int last) {
    int best = first;
    for (int r = first + 1; r <= last; ++r)
        if (fw::O_(r, 3) > fw::O_(best, 3)) best = r;
    fw::Row_Color(best) = 3;
}

// The row of the check that refused the next smaller diameter is bold, in
// whichever table it stands; the printer clears the row flags after each
// table. Nothing refused (the smallest diameter passed): no bold row, no note.
void printTables(int decidingRow) {
    if (decidingRow > 0) {
        fw::Row_Bold(decidingRow) = 1;
        fw::Moji_XY(-3, 112, 11, -10, "太字がｼｬﾌﾄ径の決まった条件です");
    }
    // A value column of eleven: the twist of three significant digits
    // (".00739") keeps its room before the rule.
    fw::PrintiL_V(110, 15, 10, 0, 0, -1, 11, 1, 18, 11);
    for (const auto& [first, last] : {std::pair{21, 24}, {25, 27}, {28, 28}, {31, 33}, {34, 38}, {39, 40}})
        Mark_Max_Row(first, last);
    for (int r : {25, 28, 29, 31, 34, 39}) fw::Row_Space(r) = 0.5f;
    if (decidingRow > 0) fw::Row_Bold(decidingRow) = 1;
    fw::Moji_XY(0, 111, 69, 10, "指定位置=左端から" + fw::NumTextSigned(Xs) + " (mm)");
    fw::Moji_XY(0, 111, 76, 10, "単位 BM (曲げﾓ-ﾒﾝﾄ)=N*m,  Sm (曲げ応力)=N/mm^2");
    fw::Head_Txt(1, 1) = "垂直方向";
    fw::Head_Txt(1, 2) = "水平方向";
    fw::Head_Txt(1, 3) = "合成値";
    fw::Col_Band(0) = .997f;
    fw::Col_Band(3) = .899f;
    // Value columns of fifteen: seven-character moments ("-125000") and
    // slopes of three significant digits (".000353") share a column,
    // aligned on their decimal points; at 8.25 points the table still ends
    // before the frame line.
    fw::PrintiL_V(110, 80, -8.25f, 0, 1, -21, 40, 3, 12, 15);
}

}  // namespace

void Calc() {
    fw::PubObj = &Form1;
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    show(names::cmdCalc, false);
    readInputs();
    if (U24 == 0) {
        svc::services().msgBox("支点間距離 = 0", svc::kOkOnly | svc::kCritical, "Private Sub  Calc");
        return;
    }
    for (const char* name : {"txtmFukaichi", "fraTyp", "fraInp_E"}) show(name, false);
    Print_Fuka();
    int16_t code = mounting();
    const Selection selection = c_Shaft(code);
    // Without an adopted diameter its message is the whole answer.
    show("cmdForm2", selection.adopted);
    if (selection.adopted) printTables(selection.decidingRow);
    show("cmdAdd", true);
    Sousa("Calc");
    ++fw::nCALC;
}

}  // namespace axle_multiload_sizer
