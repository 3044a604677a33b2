/*
 * Fills the point table E_ from the gear catalog for the chosen axis and prints it on Form1.
 * Table_Build clears the page, loads the catalog and writes the module labels into row 0 before
 * either table is filled, because the printing takes its column headings from that row. Both
 * tables share one printing routine, which copies E_ into O_ and relies on Row_Count being set
 * beforehand.
 */
#include <string>

#include "fw/control_names.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "gears/helical_gear_catalog.h"
#include "pinion_capacity_fit.h"

namespace pinion_capacity_fit {
namespace tables {

constexpr float kTableTop = 60;
// Column widths (characters) of the X column and the module columns.
constexpr int kFirstColumnWidth = 7;
constexpr int kDataColumnWidth = 8;
// Index of 100 rpm in the catalog's speed list: the base of the ratios and the speed of the teeth
// table.
constexpr int kHundredRpm = 2;

float torque(int i, int J, int K) { return gears::NHG_Tor_Cat_F_(i, J, K); }

// E_ rows 1..Row_Count, columns 0..5, printed at (x, 60) with a rule above
// every fourth row.
void printTable(float x) {
    for (int i = 0; i <= Row_Count; ++i) {
        for (int j = 0; j <= gears::kModules; ++j) {
            fw::O_(i, j) = fw::E_(i, j);
            fw::O_Txt(i, j) = fw::E_Txt(i, j);
        }
    }
    for (int K = 1; K <= gears::kModules; ++K) {
        fw::Head_Txt(1, K) = fw::E_Txt(0, K) + " ";
        fw::Col_Keta(K) = 8;
        fw::Col_Width(K) = kDataColumnWidth;
    }
    fw::Col_Keta(0) = 0;
    fw::Col_Width(0) = kFirstColumnWidth;
    // With 28 rows the gaps fall at rows 5, 9, 13, 17, 21 and 25, with 8 rows at row 5 alone.
    for (int i = 5; i <= Row_Count; i += 4) fw::Row_Space(i) = 0.5f;
    fw::PrintJL_2(x, kTableTop, -10, 0, 1, 1, Row_Count, -gears::kModules);
    fw::Row_Flag_Clr();
}

// The module choices centred over the module columns of the table printed
// last (its column rules in Col_X), just above its heading.
void placeModuleChoices() {
    for (int K = 1; K <= gears::kModules; ++K)
        if (pm::Control* o = Form1.find(fw::names::optUse, K))
            o->move((fw::Col_X(K) + fw::Col_X(K + 1)) / 2 - o->width() / 2, 56);
}

// The torques are printed at x 20, then E_ is overwritten with the ratios and printed again at x
// 115. E_ therefore ends up holding ratios, and the module choices stand over the right-hand
// table.
void speedTables() {
    const int i = Hasuu;
    fw::Head_Txt(1, 0) = "回転数";
    fw::Moji_XY(3, 20, 54, 10, Hasuu_Txt);
    fw::Moji_XY(-0.1f, 20, 49, 11, "歯面強さ 許容ﾄﾙｸ 比");
    fw::Moji_XY(-0.1f, 20, 44, 11, "100(rpm) 時 を 1 とした時の");
    Row_Count = gears::kSpeeds;
    for (int J = 1; J <= gears::kSpeeds; ++J) {
        fw::E_(J, 0) = gears::kSpeedsRpm[J];
        for (int K = 1; K <= gears::kModules; ++K) fw::E_(J, K) = torque(i, J, K);
    }
    printTable(20);
    fw::Head_Txt(1, 0) = "回転数";
    for (int J = 1; J <= gears::kSpeeds; ++J)
        for (int K = 1; K <= gears::kModules; ++K) {
            // A zero torque at 100 rpm gives a ratio of 0 instead of a division by zero.
            const float base = torque(i, kHundredRpm, K);
            fw::E_(J, K) = base != 0 ? fw::Pround_Sig(torque(i, J, K) / base, 3) : 0.0f;
        }
    printTable(115);
    placeModuleChoices();
}

void teethTable() {
    fw::Head_Txt(1, 0) = "歯数";
    fw::Moji_XY(-0.1f, 20, 49, 10, "カタログ の データ");
    fw::Moji_XY(3, 20, 54, 10, "回転数 = 100 (rpm) の 時");
    Row_Count = gears::kGearRows;
    for (int i = 1; i <= gears::kGearRows; ++i) {
        fw::E_(i, 0) = gears::kToothNumbers[i];
        for (int K = 1; K <= gears::kModules; ++K) fw::E_(i, K) = torque(i, kHundredRpm, K);
    }
    printTable(20);
    placeModuleChoices();
}

}  // namespace tables

// On the speed axis all modules share rows 1 to 8; otherwise the range is the module's own span of
// tooth numbers.
int firstRow(int K) { return Xjiku == 1 ? 1 : gears::Z_Sta(K); }
int lastRow(int K) { return Xjiku == 1 ? gears::kSpeeds : gears::Z_End(K); }

void Table_Build() {
    fw::PubObj = &Form1;
    Form1.cls();
    gears::Gear_Data_Set();
    for (int K = 1; K <= gears::kModules; ++K) fw::E_Txt(0, K) = gears::NHG_Label(0, K);
    if (Xjiku == 1)
        tables::speedTables();
    else
        tables::teethTable();
    if (pm::Control* f = Form1.find("fraHyouji")) f->setVisible(true);
    Sousa("optHyouji");
}

std::string upperTitle(const std::string& prefix) {
    const char* subject =
        Xjiku == 1 ? " 全面浸炭焼入品 歯面強さ 許容伝達トルク比" : " 全面浸炭焼入品 歯面強さ 許容伝達トルク(kgf*m)";
    return prefix + Hasuu_Txt + subject;
}

}  // namespace pinion_capacity_fit
