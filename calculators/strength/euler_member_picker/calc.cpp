// The calculation and the list of the main window.
#include <cmath>
#include <string>

#include "euler_member_picker.h"
#include "fw/column_fit.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/rounding.h"
#include "fw/sorting.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/typed_numbers.h"
#include "svc/services.h"

namespace euler_member_picker {

int16_t Display_Order = 1;

namespace {

namespace names = fw::names;

constexpr int kRows = 3;
constexpr int kValueColumns = 10;
constexpr int kFamilyColumn = 0, kPriceColumn = 7, kAllowableColumn = 10;
constexpr float kListX = 30, kListY = 80;

void show(std::string_view name, int index, bool visible) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

// The printed columns 1..10: two header lines, decimals (-1 text), width
// in characters and band.
struct Column {
    const char* name;
    const char* unit;
    int16_t digits;
    int16_t width;
    float band;
};
// clang-format off
constexpr Column kColumns[kValueColumns] = {
    {"材質",     "",        -1, 12, .997f},
    {"寸法",     "",        -1, 13, .989f},
    {" Ix ",     "cm^4",     5,  9, .899f},
    {" Imjn ",   "cm^4",     5,  9, .899f},
    {" Zx",      "cm^3",     5,  9, 0},
    {"全重量",   " kg",      2,  9, 0},
    {"価格",     " k\\",     2,  7, 0},
    {"細長比",   "",         1,  9, .899f},
    {"Kmin",     " cm",      4,  7, .899f},
    {"許容 Pk",  "   N",     1,  9, .896f},
};
// clang-format on

void setColumns() {
    for (int j = 1; j <= kValueColumns; ++j) {
        const Column& c = kColumns[j - 1];
        fw::Head_Txt(1, j) = c.name;
        fw::Head_Txt(2, j) = c.unit;
        fw::Col_Keta(j) = c.digits;
        fw::Col_Width(j) = c.width;
        fw::Col_Band(j) = c.band;
    }
}

// Material order: by family, a rule where the family changes. Price order:
// cheapest first, a gap before every fifth row.
void orderRows(bool byMaterial) {
    const int n = fw::Ri_MAX;
    fw::Sort_O(1, n, kValueColumns, byMaterial ? kFamilyColumn : kPriceColumn);
    for (int i = 1; i <= n; ++i) {
        if (byMaterial)
            fw::Row_Space(i) = i >= 2 && fw::O_(i, kFamilyColumn) != fw::O_(i - 1, kFamilyColumn) ? .3f : 0;
        else
            fw::Row_Space(i) = i == 6 || i == 11 || i == 16 || i == 21 ? -.3f : 0;
    }
}

void showOrderButtons(bool byMaterial) {
    for (int k : {1, 2}) {
        pm::Control* b = Form1.find("cmdPrint", k);
        if (!b) continue;
        b->setVisible(true);
        b->setEnabled((k == 1) != byMaterial);
    }
}

void showAdoptButtons() {
    if (pm::Control* use = Form1.find(names::lblUse)) {
        use->move(22, 85);
        use->setVisible(true);
    }
    for (int i = 1; i <= fw::Ri_MAX; ++i) {
        if (pm::Control* o = Form1.find(names::optUse, i)) {
            o->move(25, fw::Row_Y(i));
            o->setVisible(true);
        }
    }
}

// The values of the input rows as Calc takes them: a box changed without
// Enter is refused as on Enter (nothing but a positive number reaches the
// search). False after the refusal.
bool readRows(float (&v)[kRows + 1]) {
    for (int i = 1; i <= kRows; ++i) {
        pm::Control* b = Form1.find(names::txtInp, i);
        v[i] = fw::boxValue(b);
        if (std::isfinite(v[i]) && v[i] > 0) continue;
        fw::Obj_Txm = names::txmInp;
        fw::Obj_Txt = names::txtInp;
        fw::refuseAsTyped(i, v[i]);
        return false;
    }
    return true;
}

// A calculation that stops keeps the picture and shows no result of
// earlier inputs, nor lists them again by an order button; then its
// message, if it has one of its own.
void stopCalc(const std::string& prompt = {}) {
    fw::Ri_MAX = 0;
    Draw_Type();
    show(names::lblRes, 1, false);
    show(names::lblRes, 2, false);
    if (!prompt.empty()) svc::services().msgBox(prompt, svc::kOkOnly, "Sub Calc");
}

void showResultLines(float Imin) {
    if (pm::Control* l = Form1.find(names::lblRes, 1))
        l->setText("所要 Imin = " + fw::NumTextSigned(fw::Pround_Sig(Imin, 3)) + " (cm^4)");
    if (pm::Control* l = Form1.find(names::lblRes, 2)) l->setText("許容圧縮応力 = 140 (N/mm^2) で計算しています");
    show(names::lblRes, 1, true);
    show(names::lblRes, 2, true);
}

}  // namespace

float eulerCoefficient(int type) {
    static const float kN[] = {0.25f, 1, 1, 2.046f, 4};
    return type >= 1 && type <= 5 ? kN[type - 1] : 0.0f;
}

float requiredIy(float Pk, float L, float n) {
    return fw::CSng(static_cast<double>(Pk) * L * L / (n * kPiSquared * kYoung) / 10000);
}

float allowableLoad(float Iy, float L, float n) {
    return fw::Pround_Sig(10000.0 * Iy * n * kPiSquared * kYoung / (static_cast<double>(L) * L), 3);
}

void Calc() {
    fw::PubObj = &Form1;
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    show(names::cmdCalc, -1, false);
    fw::Cls_Use();
    float v[kRows + 1] = {};
    if (!readRows(v)) {
        stopCalc();
        return;
    }
    const int16_t type = fw::CInt(v[1]);
    const float L = v[2], Pk = v[3];
    const float n = eulerCoefficient(type);
    if (n == 0) {
        stopCalc("Type = " + fw::NumTextSigned(type));
        return;
    }
    const float Imin = requiredIy(Pk, L, n);
    // Values confirmed far outside the usual ranges can leave no finite,
    // positive requirement to search with.
    if (!(std::isfinite(Imin) && Imin > 0)) {
        stopCalc("所要 Imin =" + fw::NumTextSigned(Imin) + "   入力値を見直して下さい");
        return;
    }
    showResultLines(Imin);
    c_katakou_Iy(L, Pk, Imin);
    for (int i = 1; i <= fw::Ri_MAX; ++i) {
        for (int j = 0; j <= kValueColumns; ++j) {
            fw::O_(i, j) = fw::R_(i, j);
            fw::O_Txt(i, j) = fw::R_Txt(i, j);
        }
        fw::O_(i, kAllowableColumn) = allowableLoad(fw::O_(i, 4), L, n);
    }
    Print_R();
    Sousa(Display_Order == 1 ? "Print_R_1" : "Print_R_2");
    ++fw::nCALC;
}

void Print_R() {
    fw::PubObj = &Form1;
    if (fw::Ri_MAX <= 0) {
        // The support types stay in sight above the empty place.
        Draw_Type();
        svc::services().msgBox("プリントする結果がありません", svc::kOkOnly, "Private Sub Print_R");
        return;
    }
    Draw_Type();
    const bool byMaterial = Display_Order != 2;
    showOrderButtons(byMaterial);
    setColumns();
    Sousa(byMaterial ? "Print_R_1" : "Print_R_2");
    fw::Moji_XY(-3, 136, 71, -10, byMaterial ? "材質順に表示中" : "価格順に表示中");
    orderRows(byMaterial);
    // Small loads list prices and Kmin in E notation: the columns as wide
    // as they hold, the table smaller where that would cross the frame line.
    const float size = fw::fitTable(1, kValueColumns, fw::Ri_MAX, 2, kListX, 10);
    fw::PrintJL_2(kListX, kListY, size, 0, 2, -1, fw::Ri_MAX, kValueColumns);
    showAdoptButtons();
    fw::Row_Flag_Clr();
}

void adopt(int i) {
    fw::PubObj = &Form1;
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    if (i < 1 || i > fw::Ri_MAX) return;
    fw::Row_Color(i) = 1;
    Print_R();
}

void chooseOrder(int k) {
    // The button clicked is disabled next: it cannot keep the focus.
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    Display_Order = static_cast<int16_t>(k == 2 ? 2 : 1);
    Print_R();
}

}  // namespace euler_member_picker
