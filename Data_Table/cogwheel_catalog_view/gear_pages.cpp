// The dimension, power and torque pages, one per module.
#include <string>

#include "catalog_viewer/print_columns.h"
#include "cogwheel_catalog_view.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "gears/gear_torque.h"
#include "gears/helical_gear_catalog.h"
#include "gears/load_factor_table.h"

namespace cogwheel_catalog_view {
namespace {

using catalog_viewer::PrintColumn;
using gears::kSpeeds;
using gears::kSpeedsRpm;
using gears::kToothNumbers;

// Index of the last print column, not the count: the columns run 0..9, hence the + 1 in the array
// size.
constexpr int kDimensionColumns = 9;
// clang-format off
constexpr PrintColumn kDimensionPrintColumns[kDimensionColumns + 1] = {
    {{" 品名"}, -1, 13, .997f}, {{"歯数"}, 7, 5, .989f},  {{" Dp　"}, 7, 7, .989f}, {{" Do  "}, 7, 7, .989f},
    {{" Db  "}, 7, 5, .989f},   {{" Ds  "}, 7, 7, .989f}, {{"Ds_min"}, 7, 7},       {{"Ds_max"}, 7, 7},
    {{"歯幅 "}, 7, 5, .899f},   {{"ﾎﾞｽ幅"}, 7, 6, .899f},
};
// clang-format on
constexpr int kLastSpeedRow = 28;
// Divisor in P = T * N / 974, with T in kgf*m, N in rpm and P in kW. The power page also writes
// 974 out in its torque formula text, so the two must agree.
constexpr float kKwPerKgfmRpm = 974;

// First and last row of module K, both included. The same row number indexes NHG_ and
// kToothNumbers, so those tables must stay aligned.
int firstRow(int K) { return gears::NHG_Row_Min(K); }
int lastRow(int K) { return gears::NHG_Row_Max(K); }

// True for rows 1, 6, 11 and so on. On the power page r counts printed rows; on the dimension and
// torque pages it is the catalog row.
bool everyFifth(int r) { return (r - 1) % 5 == 0; }

// Steps y after each line, so n lines end at y + (n - 1) * step. y is a copy: the caller's own
// position does not move.
void writeLines(float x, float y, float step, std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
        fw::Moji_XY(0, x, y, 10, line);
        y += step;
    }
}

// O_ rows 0..28, columns 0..8 emptied for a speed table.
void emptySpeedTable() {
    // The pages share O_, so cells that the new table does not fill would otherwise keep values of
    // an earlier page.
    for (int i = 0; i <= kLastSpeedRow; ++i)
        for (int j = 0; j <= kSpeeds; ++j) fw::O_(i, j) = 0;
}

// Columns 1..8: the catalog speeds, headed " 50" .. " 3000".
void setSpeedColumns(int16_t decimals, int16_t width) {
    // Column 0 is left to the caller, as the power and torque pages give the tooth numbers
    // different decimals.
    for (int j = 1; j <= kSpeeds; ++j) {
        const std::string speed = fw::NumTextSigned(kSpeedsRpm[j]);
        catalog_viewer::setPrintColumn(j, PrintColumn{{speed}, decimals, width});
    }
}

// Titles over a speed table: the speed heading and the two red lines.
void drawSpeedTitles(int K, const char* what, const char* maker) {
    // Takes x from the table's columns but y from y0. The speed tables are printed at a literal
    // 20, 20, so the titles fit only while x0 and y0 keep that value.
    fw::Moji_XY(0, fw::Col_X(3), y0 - 2, 10, "回転数 (rpm)");
    fw::Moji_XY(1, fw::Col_X(0), y0 - 7, 10, "荷重係数 = 1  正面モジュール =" + fw::NumTextSigned(moduleOf(K)) + what);
    fw::Moji_XY(1, fw::Col_X(0), y0 - 12, 10, maker);
}

}  // namespace

// Copies the module's rows into O_ under their catalog row numbers, then prints that range and
// adds the legends below.
void printDimensionPage(int K) {
    for (int i = firstRow(K); i <= lastRow(K); ++i) {
        for (int J = 0; J <= kDimensionColumns; ++J) fw::O_(i, J) = gears::NHG_(i, J, K);
        // Catalog column 1 is the tooth number: 20 teeth with K = 2 give "BH020 1.5NF".
        fw::O_Txt(i, 0) = designation(K, gears::NHG_(i, 1, K));
    }
    for (int J = 0; J <= kDimensionColumns; ++J) catalog_viewer::setPrintColumn(J, kDimensionPrintColumns[J]);
    // Cell (0, 0, K) holds Imax, as the legend at the foot of the page says; it is stored as a
    // float, hence the cast.
    catalog_viewer::setRowRules(2, static_cast<int>(gears::NHG_(0, 0, K)), everyFifth);
    fw::PrintJL_2(x0, y0, -10, 0, 1, -firstRow(K), lastRow(K), -kDimensionColumns);

    fw::Moji_XY(1, fw::Col_X(0) + 5, y0 - 4, -10, "ﾒｰｶｰ ヘリカルギア 寸法");
    fw::Moji_XY(1, fw::Col_X(5), y0 - 4, 10, "正面モジュール = " + moduleText(K));
    writeLines(25, 140, 4,
               {"Dp     = ピッチ円直径", "Do     = 外径", "Db     = ボス外径", "Ds     = 加工穴径", "Ds_min = 穴径 nin",
                "Ds_max = 穴径 max"});
    fw::Moji_XY(3, 100, 140, 10, "NHG_(i, J, K) の データ");
    writeLines(100, 145, 4,
               {"K = 1 : m = 1.0", "K = 2 : m = 1.5", "K = 3 : m = 2.0", "K = 4 : m = 2.5", "K = 5 : m = 3.0"});
    fw::Moji_XY(3, 100, 167, 10, "NHG_(0, 0, K) = Imax");
}

// Derives each power from the tooth-surface torque. The rows are renumbered from 1, so the table
// has no gap where a module starts at a later catalog row.
void printPowerPage(int K) {
    emptySpeedTable();
    gears::Print_Fuka_Keisuu(20, 150, gears::LoadFactorRows::ClearOfRules);
    int r = 0;
    for (int i = firstRow(K); i <= lastRow(K); ++i) {
        // r is the printed row, while i stays the catalog row that finds the tooth number.
        ++r;
        const float Z = kToothNumbers[i];
        fw::O_(r, 0) = Z;
        for (int j = 1; j <= kSpeeds; ++j) {
            const float N = kSpeedsRpm[j];
            // Tor_Ns is passed the module index K, not the module itself. A torque of 4.87 kgf*m
            // at 1000 rpm gives 4870 / 974 = 5 kW before rounding.
            fw::O_(r, j) = fw::Pround_Sig(gears::Tor_Ns(static_cast<float>(K), Z, N) * N / kKwPerKgfmRpm, 3);
        }
    }
    fw::Ri_MAX = static_cast<int16_t>(r);
    setSpeedColumns(3, 7);
    catalog_viewer::setPrintColumn(0, PrintColumn{{"歯数"}, 1, 6, .997f});
    catalog_viewer::setRowRules(2, r, everyFifth);
    fw::PrintJL_2(20, 20, -10, 0, 1, -1, r, -kSpeeds);

    drawSpeedTitles(K, " の 時の 歯面強さ伝達容量 (kw)", "ﾒｰｶｰ ヘリカルギア 全面浸炭焼入れ品");
    // The calls below move y inside their arguments, so their order matters: the texts stand at
    // -2, +8 and +14 from row 1, the five lines at +19 to +39 and the torque formula at +49.
    float y = fw::Row_Y(1) - 2;
    fw::Moji_XY(0, 132, y, 10, "回転数 は カタログと同じにしています");
    fw::Moji_XY(1, 132, y += 10, 10, "全面浸炭焼入れ品  歯面強さ伝達容量");
    fw::Moji_XY(0, 132, y += 6, 10, "Power = NHG_Pow(Kf, Module, Z, Ns)");
    // Five lines 5 mm apart under the formula, the torque formula 10 mm below the last.
    const float lastLine = y + 5 * 5;
    writeLines(132, y + 5, 5,
               {"    Power　 歯面強さ 伝達容量   (kw)", "    Kf　　　負荷係数       (1～2.25)",
                "    Module  正面モジュール    (1～3)", "    Z       歯数", "    Ns      回転数             (rpm)"});
    fw::Moji_XY(1, 132, lastLine + 10, 10, "伝達トルク = 974 * P / Ns    (kgf*m)");
}

// Unlike the power page, keeps each gear at its catalog row number and stores the torque as Tor_Ns
// returns it.
void printTorquePage(int K) {
    emptySpeedTable();
    for (int j = 1; j <= kSpeeds; ++j) fw::O_(0, j) = kSpeedsRpm[j];
    for (int i = firstRow(K); i <= lastRow(K); ++i) {
        const float Z = kToothNumbers[i];
        fw::O_(i, 0) = Z;
        for (int j = 1; j <= kSpeeds; ++j) fw::O_(i, j) = gears::Tor_Ns(static_cast<float>(K), Z, kSpeedsRpm[j]);
    }
    // Set before the rules and the printing, which both read it back as the last row.
    fw::Ri_MAX = static_cast<int16_t>(lastRow(K));
    setSpeedColumns(5, 8);
    catalog_viewer::setPrintColumn(0, PrintColumn{{"歯数"}, 0, 6, .997f});
    catalog_viewer::setRowRules(2, fw::Ri_MAX, everyFifth);
    // From row 1: the rows a module does not offer stay empty.
    fw::PrintJL_2(20, 20, -10, 0, 1, -1, fw::Ri_MAX, -kSpeeds);

    drawSpeedTitles(K, " の 時の 歯面強さ 伝達トルク (kgf*m)", "ﾒｰｶｰ ヘリカルギア  全面浸炭焼入れ品");
    fw::Moji_XY(0, 25, 142, 10, "回転数 は カタログと同じにしています");
    fw::Moji_XY(1, 25, 152, 10, "全面浸炭焼入れ品  歯面強さ伝達トルク");
    fw::Moji_XY(0, 25, 158, 10, "Tor = NHG_Tor(Kf, Module, Z, Ns)");
    writeLines(25, 162, 4,
               {"    Tor　　 歯面強さ伝達トルク(kgf*m)", "    Kf　　　負荷係数       (1～2.25)",
                "    Module  正面モジュール (1～3)", "    Z       歯数", "    Ns      回転数         (rpm)"});
}

}  // namespace cogwheel_catalog_view
