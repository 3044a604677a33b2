/*
 * Computes the torque, power and force tables and prints them. For one module, Calc_Cat,
 * Calc_Power and Calc_Formula set tableTitle and fill the module's rows of R_, which
 * Print_Tor_Table then copies to O_ and prints. Fuka_Table instead fills O_ directly for all
 * modules, once with torques and once with tangential forces, and leaves the range of the forces
 * in Fmin and Fmax. Module and Calc must be set before a table is calculated, since they choose
 * the rows, the highlighted row and the closing guide text.
 */
#include <algorithm>
#include <string>

#include "drawing/arcs.h"
#include "drawing/lines.h"
#include "drawing/texts.h"
#include "fw/control_names.h"
#include "fw/number_text.h"
#include "fw/pen.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "gears/gear_torque.h"
#include "gears/helical_gear_catalog.h"
#include "rated_torque_review.h"

namespace rated_torque_review {
namespace {

constexpr float kTblX = 20, kTblY = 60;
// Index of 100 rpm among the catalog speeds, used for both tables of the load page.
constexpr int kHundredRpm = 2;
constexpr float kRulePen = .333f;

// Set by each Calc_ method before printing, as Print_Tor_Table takes no title of its own.
std::string tableTitle;

float speedTables(int J) { return gears::kSpeedsRpm[J]; }
float teethTables(int i) { return gears::kToothNumbers[i]; }
const std::string& labelTables(int K) { return gears::NHG_Label(0, K); }

// Rules above rows 6, 11, 16, 21 and 26.
void fiveRowRules() {
    // Row 1 is left out because (1 - 1) % 5 is 0 as well.
    for (int i = 2; i <= gears::kGearRows; ++i) fw::Row_Space(i) = (i - 1) % 5 == 0 ? .5f : 0.0f;
}

// Must follow PrintJL_2, which receives the table's position: the frame takes its places from
// Col_X. It draws one line across the table and three short uprights, at the left edge, after the
// tooth-number column and at the right edge.
void headingFrame(float y, int lastColumn) {
    fw::LineX(kRulePen, fw::Col_X(0), y, fw::Col_X(lastColumn + 1));
    for (int j : {0, 1, lastColumn + 1}) fw::LineY(kRulePen, fw::Col_X(j), y + 5, y);
}

// One all-module table of O_ at (x, 25): teethTables and five module columns.
// The title's first words may run on the speedTables line above it (runOn), so
// that a title longer than the table stays inside the printed area.
void moduleTable(float x, const std::string& title, const std::string& runOn = "") {
    fw::Head_Txt(1, 0) = "歯数 ";
    fw::Col_Width(0) = 5;
    fw::Col_Keta(0) = 0;
    for (int K = 1; K <= gears::kModules; ++K) {
        fw::Head_Txt(1, K) = labelTables(K);
        fw::Col_Width(K) = 7;
        fw::Col_Keta(K) = 4;
    }
    fiveRowRules();
    // The caller must have filled O_ by now; the headings below hang on the columns this call lays
    // out.
    fw::PrintJL_2(x, 25, -10, 0, 1, -1, gears::kGearRows, -gears::kModules);
    fw::Moji_XY(0, fw::Col_X(2) + 8, 23.5f, 10, "モジュール");
    fw::Moji_XY(1, fw::Col_X(0) + .5f, 18, 10, title);
    fw::Moji_XY(1, fw::Col_X(0) + .5f, 13, 10, "回転数 =" + fw::NumTextSigned(100) + " (rpm) の 時の" + runOn);
    headingFrame(20, gears::kModules);
    fw::Row_Flag_Clr();
}

}  // namespace

float tangentialForce(float T, float m, float Z) {
    const float radius = m * Z / 2;
    // The 1000 turns kgf m into kgf mm, as the radius is in mm: 0.333 kgf m on module 1.5 with 15
    // teeth gives 333 / 11.25 = 29.6 kgf. A zero module or tooth number gives 0 instead of a
    // division by zero.
    return radius > 0 ? fw::Pround_Sig(1000 * T / radius, 3) : 0.0f;
}

void Calc_Cat() {
    tableTitle = "ｶﾀﾛｸﾞ値 全面浸炭焼入品 歯面強さ 許容伝達トルク(kgf*m)";
    const int K = Module;
    for (int i = gears::Z_Sta(K); i <= gears::Z_End(K); ++i)
        for (int J = 0; J <= gears::kSpeeds; ++J) fw::R_(i, J) = gears::NHG_Tor_Cat_F_(i, J, K);
    Table_Show();
    // The legend has to come after Table_Show, which wipes the page first.
    fw::Moji_XY(1, 125, 10, 10, "ｶﾀﾛｸﾞ値 ﾄﾙｸ = NHG_Tor_Cat_F_(i, J, K)");
    fw::Moji_XY(1, 125, 15, 10, "(kgf*m)");
    fw::Moji_XY(0, 125, 21, 10, "J = 1 ～ 8");
    fw::Moji_XY(0, 125, 26, 10, "K = 1 ～ 5");
    fw::Moji_XY(3, 155, 26, 9, "ﾓｼﾞｭｰﾙ = 0.5 * K + 0.5");
}

void Calc_Power() {
    tableTitle = "全面浸炭焼入品 歯面強さ 許容伝達容量(kw)";
    const int K = Module;
    for (int i = gears::Z_Sta(K); i <= gears::Z_End(K); ++i) {
        // Power in kW is rpm * kgf m / 974, so 10 kgf m at 3000 rpm gives 30.8. Column 0 is filled
        // separately because it holds the tooth number, not a torque.
        for (int J = 1; J <= gears::kSpeeds; ++J)
            fw::R_(i, J) = fw::Pround_Sig(speedTables(J) * gears::NHG_Tor_Cat_F_(i, J, K) / 974, 3);
        fw::R_(i, 0) = teethTables(i);
    }
    Table_Show();
}

void Calc_Formula() {
    tableTitle = "計算値 全面浸炭焼入品 歯面強さ 許容伝達トルク(kgf*m)";
    const int K = Module;
    for (int i = gears::Z_Sta(K); i <= gears::Z_End(K); ++i) {
        // Evaluated at the catalog speeds themselves, so that the table can be compared cell by
        // cell with the one of Calc_Cat.
        for (int J = 1; J <= gears::kSpeeds; ++J) fw::R_(i, J) = gears::Tor_Ns(K, teethTables(i), speedTables(J));
        fw::R_(i, 0) = teethTables(i);
    }
    fw::PubObj->cls();
    Print_Tor_Table();
    // The formula's legend, far enough left that its first line ends inside
    // the printed area (the frame line at 204.26 mm).
    constexpr float kLegendX = 131.5f;
    fw::Moji_XY(1, kLegendX, 10, 10, "計算値 ﾄﾙｸ = NHG_Tor_Ns(K, Z, Ns) (kgf*m)");
    // substr(2) drops the leading "m " of a label such as "m 2.0".
    for (int k = 1; k <= gears::kModules; ++k)
        fw::Moji_XY(0, kLegendX, 11 + 3.0f * k, 9, "K = " + fw::NumText(k) + "  :  m = " + labelTables(k).substr(2));
    fw::Moji_XY(3, kLegendX + 35, 17, 9, "ﾓｼﾞｭｰﾙ = 0.5 * K + 0.5");
    fw::Moji_XY(1, kLegendX, 30, 10, "Z  = 歯数");
    fw::Moji_XY(1, kLegendX, 34, 10, "Ns = 回転数 (rpm)");

    // The 48-tooth gear between 900 and 1200 rpm.
    constexpr float kZ = 48;
    // Steps of 15 rpm, from 900 at r = 1 to 1200 at r = 21. The list overwrites O_, so it must
    // follow Print_Tor_Table; the module's table stays in R_.
    for (int r = 1; r <= 21; ++r) {
        const float Ns = 900 + 15.0f * static_cast<float>(r - 1);
        fw::O_(r, 1) = fw::Pround(Ns, 1);
        fw::O_(r, 2) = gears::Tor_Ns(K, kZ, Ns);
    }
    fw::Head_Txt(1, 1) = "回転数";
    fw::Head_Txt(2, 1) = "rpm";
    fw::Head_Txt(1, 2) = " ﾄﾙｸ";
    fw::Head_Txt(2, 2) = "kgf*m";
    fw::Col_Keta(1) = 1;
    fw::Col_Keta(2) = 4;
    fw::Col_Width(1) = fw::Col_Width(2) = 8;
    fiveRowRules();
    // The first and last rows are catalog speeds; those between are interpolated.
    fw::Row_Color(1) = fw::Row_Color(21) = 1;
    fw::PrintJL_2(150, 60, -10, 0, 2, -1, 21, 2);
    fw::Moji_XY(1, fw::Col_X(0) + 1, 58, 10, "歯数 =" + fw::NumTextSigned(48) + " の 中間値");
    fw::Row_Flag_Clr();

    // Low speeds on the developer labels.
    auto setLabel = [](int i, const std::string& text) {
        if (pm::Control* l = Form1.find(fw::names::lblOOF, i)) l->setText(text);
    };
    setLabel(0, "歯数" + fw::NumTextSigned(48) + "    " + labelTables(K));
    setLabel(1, "回転数");
    setLabel(31, "ﾄﾙｸ");
    // Speeds go to labels 2 to 12 and torques to the labels 30 higher: row 12 puts 55 rpm on label
    // 12 and its torque on label 42.
    for (int row = 2; row <= 12; ++row) {
        const int Ns = 5 * (row - 1);
        setLabel(row, fw::NumTextSigned(Ns));
        setLabel(row + 30, fw::NumText(gears::Tor_Ns(K, kZ, static_cast<float>(Ns))));
    }
    // Table_Show is not used here, so the count and the guide text are done at this point.
    ++fw::nCALC;
    Sousa("Calc_End");
}

void Table_Show() {
    fw::PubObj->cls();
    Print_Tor_Table();
    for (int k = 1; k <= 3; ++k)
        if (pm::Control* o = Form1.find("optGraph", k)) o->setValue(0);
    ++fw::nCALC;
    // Hidden for whatever table is shown, so code that offers the graphs must show the frame after
    // this call.
    if (pm::Control* f = Form1.find("fraGraph")) f->setVisible(false);
    Sousa("Calc_End");
}

void Print_Tor_Table() {
    const int K = Module;
    fw::Head_Txt(1, 0) = "歯数 ";
    fw::Col_Width(0) = 5;
    fw::Col_Keta(0) = 0;
    for (int J = 1; J <= gears::kSpeeds; ++J) {
        fw::Head_Txt(1, J) = gears::NHG_Label(1, J);
        fw::Col_Width(J) = 8;
        fw::Col_Keta(J) = 4;
    }
    // Copies the rows of the whole grid, with their texts, because PrintJL_2 prints from O_.
    for (int i = 1; i <= gears::kGearRows; ++i)
        for (int J = 0; J <= gears::kSpeeds; ++J) {
            fw::O_(i, J) = fw::R_(i, J);
            fw::O_Txt(i, J) = fw::R_Txt(i, J);
        }
    fiveRowRules();
    // Row 15 is the 48-tooth gear, whose intermediate speeds Calc_Formula lists beside the table.
    if (Calc == 2) fw::Row_Color(15) = 1;
    fw::Col_Band(0) = .997f;
    fw::PrintJL_2(kTblX, kTblY, -10, 0, 1, -gears::Z_Sta(K), gears::Z_End(K), -gears::kSpeeds);
    fw::Moji_XY(0, fw::Col_X(4) + .5f, 58, 10, "回転数 (rpm)");
    fw::Moji_XY(1, fw::Col_X(0) + .5f, 53, 11, tableTitle);
    fw::Moji_XY(-.01f, fw::Col_X(8) + 20, 53, 15, labelTables(K));
    headingFrame(55, gears::kSpeeds);
    fw::Row_Flag_Clr();
}

void Fuka_Table() {
    gears::Gear_Label_Set();
    for (int i = 1; i <= gears::kGearRows; ++i) {
        fw::O_(i, 0) = teethTables(i);
        // Modules cover different rows, so each cell starts at 0; otherwise a number of an earlier
        // table would stay where a module has no gear.
        for (int K = 1; K <= gears::kModules; ++K) fw::O_(i, K) = 0;
    }
    for (int K = 1; K <= gears::kModules; ++K)
        for (int i = gears::Z_Sta(K); i <= gears::Z_End(K); ++i)
            fw::O_(i, K) = gears::NHG_Tor_Cat_F_(i, kHundredRpm, K);
    moduleTable(45, "ｶﾀﾛｸﾞ値 全面浸炭焼入品 歯面強さ許容ﾄﾙｸ (kgf*m)");

    // Start values for the search: a force below 1000 lowers Fmin, and one above 0 raises Fmax.
    Fmin = 1000;
    Fmax = 0;
    for (int K = 1; K <= gears::kModules; ++K)
        for (int i = gears::Z_Sta(K); i <= gears::Z_End(K); ++i) {
            const float F = tangentialForce(gears::NHG_Tor_Cat_F_(i, kHundredRpm, K), moduleOf(K), teethTables(i));
            // Replaces the torque printed by the first moduleTable call, so that call must come
            // first. Cells outside a module's rows keep their 0.
            fw::O_(i, K) = F;
            Fmin = std::min(Fmin, F);
            Fmax = std::max(Fmax, F);
        }
    // 5 mm right of its place so that the two titles stay apart; the title,
    // longer than the table, starts on the speedTables line.
    moduleTable(130, "歯面強さ から求めた Dp 許容接線力 (kgf)", " 全面浸炭焼入品");

    // Sketch around (150, 20), explained by its captions: the allowable torque, the tangential
    // force at Dp, and Dp as module times tooth number.
    drawing::Gc(-1.0091f, 150, 20, 15, 0, 360);
    drawing::Gi_Angle(4.009f, 150, 20, 30, 15);
    drawing::Gi_Angle(4.009f, 150, 20, 210, 15);
    drawing::Gc(4.9001f, 150, 20, 10.5f, 45, 90);
    drawing::Gi_Angle(4.9001f, 150, 35, 0, 15);
    drawing::gMoji(.009f, 142.5f, 12.5f, "Dp");
    drawing::gMoji(.9f, 136.5f, 23, "許容ﾄﾙｸ");
    drawing::gMoji(.9f, 166.5f, 34.25f, "Dp 許容接線力");
    drawing::gMoji(.009f, 166.5f, 12.5f, "Dp = ﾓｼﾞｭｰﾙ * 歯数");
    // Shown last, when Fmin and Fmax hold the range of this page.
    if (pm::Control* b = Form1.find("cmdGraph")) b->setVisible(true);
}

}  // namespace rated_torque_review
