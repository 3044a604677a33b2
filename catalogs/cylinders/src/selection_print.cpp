/*
 * Prints the selected candidates as a table with one column per bore. Print_Ocyl pairs the rows
 * the selection recorded in Ocyl_ with titles, copies both into the shared print cells with
 * decimals and spacing, and hands the block to the table printer. Kc decides which rows exist and
 * how many are shown, so it must be the same as when the candidates were recorded.
 */
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cylinders/cylinder_catalog.h"
#include "cylinders/cylinder_selection.h"
#include "cylinders/cylinder_state.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/table_printer_titled.h"
#include "fw/tables.h"
#include "fw/text.h"

namespace cylinders {
namespace {

struct ItemRow {
    std::string_view title;
    int16_t decimals;
};

// clang-format off
constexpr ItemRow kCommonRows[] = {
    {"Dc  (呼び 径)   ", 1}, {"Saba(ｽﾄﾛ-ｸ ｻﾊﾞ)", 1},  {"Sc (呼び ｽﾄﾛ-ｸ)", 1},  {"Rc  (ｱ-ﾑ 半径)", 2},
    {"Lcc (取付 距離)", 2},  {"Lcs (下降端 Lc)", 2},  {"Lcu (上昇端 Lc)", 2},  {"Rms (下降端 Rm)", 2},
    {"Rmu (上昇端 Rm)", 2},  {"所要 油圧 圧力  ", 1}, {"ｼﾘﾝﾀﾞ 推力 (kgf)", 1},
};
// clang-format on
constexpr ItemRow kHeadBarRow{"ｼﾘﾝﾀﾞ ﾋﾟﾝ 径", 1};
constexpr ItemRow kRodKnuckleRows[] = {{"ﾛｯﾄﾞ側 角材 ﾋﾟﾝ径", 1}, {"ﾛｯﾄﾞ側 角材 巾 ", 1}};
constexpr ItemRow kHeadKnuckleRows[] = {{"ﾎﾞﾄﾑ ﾅｯｸﾙ ﾋﾟﾝ径", 1}, {"ﾎﾞﾄﾑ ﾅｯｸﾙ材 巾 ", 1}};

// Must equal the number of entries in kCommonRows, since the pin and knuckle rows are counted on
// from it.
constexpr int kRowsOfEyes = 11;
constexpr int kColumnsPrinted = 5;

bool hasHeadRoundBar() { return Kc == 1 || Kc == 3; }

// The titles of the rows Ocyl_ holds for the type, in order.
std::vector<ItemRow> itemRows() {
    // The order has to match the one in which record() fills a column, because titles and values
    // are joined by row number alone.
    std::vector<ItemRow> rows(std::begin(kCommonRows), std::end(kCommonRows));
    if (hasHeadRoundBar()) rows.push_back(kHeadBarRow);
    rows.insert(rows.end(), std::begin(kRodKnuckleRows), std::end(kRodKnuckleRows));
    rows.insert(rows.end(), std::begin(kHeadKnuckleRows), std::end(kHeadKnuckleRows));
    return rows;
}

// The rows printed: the common rows for the eye types, up to the rod-side
// knuckle for a round bar at the head, all of them for two knuckles.
int lastPrintedRow(int written) {
    // Types 5 and 6 stop after row 11, types 1 and 3 after row 14, which leaves out their two head
    // knuckle rows, and types 2 and 4 show all 15.
    if (Kc > 4) return std::min(written, kRowsOfEyes);
    return hasHeadRoundBar() ? std::min(written, kRowsOfEyes + 3) : written;
}

}  // namespace

void Print_Ocyl() {
    const float x0 = fw::Tbl_X0, y0 = fw::Tbl_Y0;
    const std::vector<ItemRow> rows = itemRows();
    // Bounded by the title list too, so that rows is never indexed past its end. At most 16 rows
    // are written, which leaves cells 21 to 23, filled by the selection beforehand, untouched.
    const int written = std::min(catalogs::itemCount(Ocyl_), static_cast<int>(rows.size()));
    const int candidates = std::min(static_cast<int>(Ocyl_(0, 1)), kColumnsPrinted);
    // The round bar row pushes the knuckle rows down by one: the pin rows are 13 and 15 for types
    // 1 and 3, 12 and 14 for types 2 and 4.
    const int rodPinRow = kRowsOfEyes + (hasHeadRoundBar() ? 2 : 1);
    const int headPinRow = rodPinRow + 2;
    for (int r = 1; r <= written; ++r) {
        const ItemRow& item = rows[static_cast<std::size_t>(r - 1)];
        fw::O_Txt(r, 0) = std::string(item.title);
        fw::Col_Keta(r) = item.decimals;
        for (int j = 1; j <= candidates; ++j) fw::O_(r, j) = Ocyl_(r, j);
        const bool rule =
            r == 4 || r == 5 || r == 8 || r == 10 || (r == 12 && hasHeadRoundBar()) || r == rodPinRow || r == headPinRow;
        fw::Row_Space(r) = rule ? 0.5f : 0.0f;
        fw::Row_Color(r) = 0;
    }
    // These settings must follow the loop, which gives every written row its default colour and
    // spacing and would overwrite them.
    fw::Row_Color(1) = 1;
    fw::Row_Color(3) = 3;
    fw::Row_Space(2) = fw::Row_Space(3) = -0.3f;
    fw::Row_Space(11) = -0.2f;
    fw::PrintiL_V(x0, y0, 10, 4, 0, -1, lastPrintedRow(written), kColumnsPrinted, 17, 9);

    fw::Moji_XY_M4(0.0001f, 18, 52, -10, "ﾋﾟﾝの材質 は ｼﾘﾝﾀﾞ用ﾛｯﾄﾞ材");
    fw::Moji_XY_M4(0.0001f, 18, 57, -10, "軸受けの許容面圧 は 5 (kgf/mm^2)");
    fw::Moji_XY_M4(0.0001f, x0 + 80, y0 - 5, -10, "ｼﾘﾝﾀﾞ 効率 = 0.9");
    fw::Moji_XY_M4(1.0001f, x0 + 4, y0 - 5, -10, std::string(selectionName(Kc)));
}

}  // namespace cylinders
