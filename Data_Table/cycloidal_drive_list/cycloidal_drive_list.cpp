#include "cycloidal_drive_list.h"
#include "program.h"

#include <string>

#include "catalog_viewer/ball_bearing_formulas.h"
#include "catalog_viewer/page_texts.h"
#include "catalog_viewer/print_columns.h"
#include "catalog_viewer/viewer.h"
#include "catalogs/catalog_table.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "gears/cycloidal_reducer_catalog.h"

namespace cycloidal_drive_list {
namespace {

using catalog_viewer::PrintColumn;
using gears::RedMB_V_;

constexpr float kX0 = 20, kY0 = 6;
constexpr float kTitleX = 72, kNameX = 140, kRowCountY = 18.5;
constexpr int kColumns = 17;

// Columns 0..17: header lines (column number, symbol, unit), decimals,
// width, band.
// clang-format off
const PrintColumn kPrintColumns[kColumns + 1] = {
    {{"RedMB_V_(i,j)のJ", "   ", "呼び RedMB_V_m_()"}, -1, 19, .997f},
    {{" 1", "PM  ", "kw"}, 2, 6, .989f},
    {{" 2", "速比", "min"}, 0, 5, .899f},
    {{" 3", "速比", "max"}, 1, 6, .899f},
    {{" 4", "    ", "  "}, 2, 4},
    {{" 5", "    ", "  "}, 2, 4},
    {{" 6", "    ", "  "}, 2, 5},
    {{" 7", "    ", "  "}, 2, 3},
    {{" 8", "    ", "  "}, 2, 4},
    {{" 9", "    ", "  "}, 2, 5},
    {{" 10", "Ds  ", "mm"}, 2, 4, .899f},
    {{" 11", "    ", "  "}, 2, 5},
    {{" 12", "    ", "  "}, 2, 5},
    {{" 13", "    ", "  "}, 2, 5},
    {{" 14", "    ", "  "}, 2, 7},
    {{" 15", "    ", "  "}, 2, 4},
    {{" 16", "    ", "  "}, 2, 5},
    {{" 17", "重量", "kg"}, 2, 6},
};
// clang-format on

}  // namespace

void Print_RedMB() {
    const int n = catalogs::itemCount(RedMB_V_);
    for (int i = 1; i <= n; ++i) {
        fw::O_Txt(i, 0) = gears::RedMB_V_m_(i);
        for (int j = 1; j <= kColumns; ++j) fw::O_(i, j) = RedMB_V_(i, j);
    }
    catalog_viewer::setRowRules(2, n, [](int i) { return RedMB_V_(i, 1) != RedMB_V_(i - 1, 1); });

    if (fw::PubObj) fw::PubObj->cls();
    // A printout writes its header on the top line left of x 70 and from
    // x 170, and the program date down the left edge to y 16: the title and
    // the table's name stand between, the row count in the left margin
    // below the date, clear of the guidance mark.
    fw::Moji_XY(1, 0, kRowCountY, 10, "Imax = " + fw::NumText(RedMB_V_(0, 0)));
    fw::Moji_XY(1, kTitleX, kY0 - 2, 10, "ﾌﾗﾝｼﾞ形 ﾌﾞﾚｰｷﾓｰﾀ付き ｻｲｸﾛｲﾄﾞ減速機");
    fw::Moji_XY(0, kNameX, kY0 - 2, 10, catalog_viewer::tableFootnote("RedMB_V_", RedMB_V_));
    for (int j = 0; j <= kColumns; ++j) catalog_viewer::setPrintColumn(j, kPrintColumns[j]);
    fw::PrintJL_2(kX0, kY0, -10, 0, 3, 1, n, -kColumns);
}

void Show_Formulas() {
    fw::Show_Read_Me([] { catalog_viewer::writeBallBearingFormulas(catalog_viewer::kEquivalentLoadLines); });
}

pm::Page Form1("Form1", catalog_viewer::viewerDesign(catalog_viewer::Viewer{
                            .program = kProgram,
                            .title = "ﾒｰｶｰ 減速機 ﾃﾞｰﾀ    ",
                            .loadCatalogs = gears::d_Red_Mkr_Dim,
                            .display = Print_RedMB,
                            .menu = {{"(ﾒﾆｭ-ﾊﾞｰ)", catalog_viewer::toggleGuidance},
                                     {"        再表示", [] { catalog_viewer::redisplay(Print_RedMB); }},
                                     {"        計算式", Show_Formulas},
                                     {"        印刷", [] { catalog_viewer::printShownPage(); }},
                                     {"        終了", catalog_viewer::endViewer}},
                        }));

}  // namespace cycloidal_drive_list
