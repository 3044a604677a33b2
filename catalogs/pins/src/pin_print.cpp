/*
 * Copies the nine values of Pin_Res into the framework's output table, sets each row's title,
 * digits, spacing and colour, and draws it at the table origin. The two public functions differ
 * only in the titles they hand to printPin. A sizing search must have succeeded first: after a
 * failed one Pin_Res still holds the previous pin, while Pin_Inp already holds the new inputs.
 */
#include "pins/pin_print.h"

#include <array>
#include <string_view>

#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/table_printer_titled.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "pins/pin_sizing.h"

namespace pins {
namespace {

constexpr int kRows = 9;
using Titles = std::array<std::string_view, kRows>;

constexpr Titles kFlangeTitles{
    "ﾋﾟﾝ径           (mm)",   "ﾍﾞｱﾘﾝｸﾞ幅       (mm)",   "ﾌﾗﾝｼﾞ 厚さ      (mm)",
    "荷重点までの距離 (mm)",  "曲げﾓ-ﾒﾝﾄ   (kgf*m)",    "曲げ応力    (kgf/mm^2)",
    "せん断応力  (kgf/mm^2)", "ﾍﾞｱﾘﾝｸﾞ面圧 (kgf/mm^2)", "ｸﾘｱﾗﾝｽ",
};
constexpr Titles kBracketTitles{
    "ﾋﾟﾝ径       (mm)",       "ﾍﾞｱﾘﾝｸﾞ幅   (mm)",       "ﾌﾞﾗｯｹﾄ 板厚 (mm)",
    "ﾋﾟﾝ 支点距離(mm)",       "曲げﾓ-ﾒﾝﾄ   (kgf*m)",    "曲げ応力    (kgf/mm^2",
    "せん断応力  (kgf/mm^2)", "ﾍﾞｱﾘﾝｸﾞ面圧 (kgf/mm^2)", "ｸﾘｱﾗﾝｽ",
};

constexpr float kTitleWidth = 22, kValueWidth = 8;
// Rows shown in red: diameter, bending stress, bearing pressure.
constexpr std::array<int, 3> kRedRows{1, 6, 8};

void printPin(const Titles& titles) {
    for (int r = 1; r <= kRows; ++r) {
        fw::O_(r, 1) = Pin_Res(r);
        fw::O_Txt(r, 0) = std::string(titles[static_cast<std::size_t>(r - 1)]);
        fw::Col_Keta(r) = 5;
        // Only rows 4 and 7 get 0.5, which splits the table into groups of three.
        fw::Row_Space(r) = (r - 1) % 3 == 0 && r > 1 ? 0.5f : 0.0f;
        fw::Row_Color(r) = 0;
    }
    // Has to follow the loop, which sets the colour of each row to 0.
    for (int r : kRedRows) fw::Row_Color(r) = 1;
    fw::PrintiL_V(fw::Tbl_X0, fw::Tbl_Y0, -10, 0, 0, -1, kRows, 1, kTitleWidth, kValueWidth);
    // Above 16 and 3 the pin needs the rod steel of hydraulic cylinders.
    if (Pin_Inp(2) > 16 && Pin_Inp(4) > 3)
        fw::Moji_XY_M4(1, fw::Tbl_X0 + 5, fw::Row_Y(kRows) + 12, 10, "軸材料 は 油圧ｼﾘﾝﾀﾞ用 の ﾛｯﾄﾞ材 を 使用の事");
}

}  // namespace

void Print_Pin_F() { printPin(kFlangeTitles); }
void Print_Pin_B() { printPin(kBracketTitles); }

}  // namespace pins
