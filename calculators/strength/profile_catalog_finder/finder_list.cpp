#include <cmath>

#include "fw/column_fit.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/pen.h"
#include "fw/sorting.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/typed_numbers.h"
#include "profile_catalog_finder.h"
#include "svc/services.h"

namespace profile_catalog_finder {
namespace {

namespace names = fw::names;

constexpr float kListX = 20, kListY = 60;
constexpr int kFamilyColumn = 0;
constexpr float kRule = .5f;
constexpr float kBracketPen = .333f;

int chosen(const char* option, int count) {
    for (int i = 1; i <= count; ++i)
        if (pm::Control* o = Form1.find(option, i); o && o->value() != 0) return i;
    return 0;
}

float boxValue(int i) {
    pm::Control* b = Form1.find(names::txtInp, i);
    return fw::boxValue(b);
}

// The sort column of each order: family code, mass, price, Y deflection.
int sortColumn(int order) {
    static const int kColumns[] = {kFamilyColumn, 5, 6, 10};
    return order >= 1 && order <= 4 ? kColumns[order - 1] : kFamilyColumn;
}

void setBands() {
    for (int j : {1, 2}) fw::Col_Band(j) = .997f;
    for (int j : {3, 4}) fw::Col_Band(j) = .989f;
    for (int j : {5, 7, 8}) fw::Col_Band(j) = .899f;
}

// A rule between families in the family order, above every fifth row in
// the others.
void setRules(int n, bool byFamily) {
    for (int i = 1; i <= n; ++i) {
        const bool rule =
            byFamily ? i >= 2 && fw::O_(i, kFamilyColumn) != fw::O_(i - 1, kFamilyColumn) : i > 1 && (i - 1) % 5 == 0;
        fw::Row_Space(i) = rule ? kRule : 0;
    }
}

void drawDeflectionBracket() {
    fw::Moji_XY(0, fw::Col_X(10) - 2, 58, 10, "自重たわみ");
    fw::LineX(kBracketPen, fw::Col_X(1), 55, fw::Col_X(12));
    for (int j : {1, 9, 12}) fw::LineY(kBracketPen, fw::Col_X(j), 60, 55);
}

void drawNotes() {
    fw::Moji_XY(0, 121, 11, 10, "細長比 =  梁 全長 / Kmin");
    fw::Moji_XY(0, 121, 17, 10, "Kmin 最小回転半径");
    fw::Moji_XY(0, 121, 22, 10, "δX = X軸たわみ");
    fw::Moji_XY(1, 121, 26, 10, "δY = Y軸たわみ");
    fw::Moji_XY(1, 121, 32, -10, "1 / 撓み率 = 梁 全長 / δY");
}

// The length must be positive: an option clicked before it was entered
// searches nothing.
bool lengthGiven(float L) {
    if (std::isfinite(L) && L > 0) return true;
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    fw::refuseAsTyped(1, L);
    return false;
}

}  // namespace

int sortOrder() { return chosen("optNarabi", 4); }

float slendernessLimit() {
    static const float kLimits[] = {200, 300, 500};
    const int i = chosen("optElk", 3);
    return i >= 1 ? kLimits[i - 1] : 0.0f;
}

void Calc() {
    fw::PubObj = &Form1;
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    if (pm::Control* calc = Form1.find(names::cmdCalc)) calc->setVisible(false);
    Form1.cls();
    const float L = boxValue(1);
    const float IX_min = boxValue(2);
    const float Zx_min = boxValue(3);
    if (IX_min == 0 && Zx_min == 0) {
        svc::services().msgBox("IX_min =" + fw::NumTextSigned(IX_min) + "   Zx_min =" + fw::NumTextSigned(Zx_min),
                               svc::kOkOnly, "Sub Calc");
        return;
    }
    if (!lengthGiven(L)) return;
    float Sr_max = slendernessLimit();
    const int order = sortOrder();
    c_katakou_X(L, IX_min, Zx_min, Sr_max);
    const int n = static_cast<int>(fw::O_(0, 0));
    fw::nInp_M = static_cast<int16_t>(fw::O_(0, 1));
    if (n == 0) {
        // Nothing to list: say so instead of an empty table.
        svc::services().msgBox("該当する材料が一つもありません　仕様を見直してみて下さい", svc::kOkOnly, "Sub Calc");
    } else {
        fw::Sort_O(1, n, static_cast<int>(fw::O_(0, 1)), sortColumn(order));
        setBands();
        setRules(n, sortColumn(order) == kFamilyColumn);
        fw::Head_Color(1) = fw::Head_Color(2) = 1;
        // A short beam's deflections, a long one's masses reach E notation:
        // the columns as wide as they hold, the table smaller where that
        // would cross the frame line.
        const int columns = static_cast<int>(fw::O_(0, 1));
        const float size = fw::fitTable(1, columns, n, 2, kListX, 10);
        fw::PrintJL_2(kListX, kListY, size, 0, 2, -1, n, columns);
        drawDeflectionBracket();
        drawNotes();
    }
    Sousa("Calc");
    ++fw::nCALC;
}

}  // namespace profile_catalog_finder
