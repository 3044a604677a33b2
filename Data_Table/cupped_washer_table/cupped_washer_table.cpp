/*
 * Shows two disc spring catalogs as two pages, the first held for a few seconds and the second
 * left standing. kPages names the table and the variations of each page, kFormats the columns they
 * share. Print_Sarabane runs the sequence: drawPage copies a catalog into the shared O_ table and
 * prints it, and drawLegend then adds the explanations below.
 */
#include "cupped_washer_table.h"
#include "program.h"

#include <array>
#include <string>
#include <string_view>

#include "catalog_viewer/page_texts.h"
#include "catalog_viewer/print_columns.h"
#include "catalog_viewer/viewer.h"
#include "catalogs/catalog_table.h"
#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/pause_button.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/waiting.h"
#include "springs/disc_spring_tables.h"

namespace cupped_washer_table {
namespace {

using catalog_viewer::PrintColumn;

constexpr float kX0 = 20, kY0 = 15;
// Only the first page needs a hold, as nothing replaces the second.
constexpr float kFirstPageSeconds = 3;
constexpr int kColumns = 12;

// Print column j shows catalog column j; the pages differ only in the
// blanks after the header names.
struct ColumnFormat {
    // Two spellings of the same heading, of which setColumns picks one for the whole page; the
    // unit is the second header line.
    std::string_view name, padded, unit;
    int16_t decimals, width;
    float band;
};
// clang-format off
constexpr ColumnFormat kFormats[kColumns] = {
    {"呼び", "呼び   ", "   ", 0, 6, .997f},      {"内径", "内径   ", " mm", 1, 8, .989f},
    {"外径", "外径   ", " mm", 1, 8, .989f},      {"厚さ", "厚さ   ", " mm", 1, 8, .989f},
    {" H", " H     ", " mm", 2, 8, .989f},        {" F_0.5", " F_0.5 ", " kgf", 2, 8, 0},
    {" S_0.5", " S_0.5 ", "kgf/mm^2", 3, 10, 0},  {"F_0.75", "F_0.75 ", " kgf", 2, 8, 0},
    {" S_0.75", " S_0.75", "kgf/mm^2", 3, 10, 0}, {"   a", "   a   ", "        ", 3, 9, .899f},
    {"   b", "   b   ", "        ", 3, 7, .899f}, {"   c", "   c   ", "        ", 3, 9, .899f},
};
// clang-format on

struct DiscSpringPage {
    // Only the address is stored and the table is read when the page is drawn, so kPages can exist
    // before the catalogs are loaded.
    const fw::Table2<float>* table;
    std::string_view tableName;
    std::string_view title;
    bool paddedHeads;
    bool ruleEveryFour;  // rules also above rows 5, 9, 13, 17 (light-load page)
    std::string_view pageMark;
};

// clang-format off
const DiscSpringPage kPages[] = {
    {&springs::CDS_1_, "CDS_1_", "軽荷重用さらばね", true, true, "1 / 2"},
    {&springs::CDS_2_, "CDS_2_", "重荷重用さらばね", false, false, "2 / 2"},
};
// clang-format on

constexpr const char* kColumnRuler =
    "1     2       3      4       5       6       7        8       9        10      11     12";

// The heights are fixed and do not follow the table, so a catalog with more rows could run into
// the legend.
void drawLegend() {
    struct Line {
        float y;
        const char* symbol;
        const char* text;
    };
    // clang-format off
    const Line lines[] = {
        {120, "F_0.5 ", "たわみ=0.5*h  の時の荷重 (kgf)        h = H - 厚さ"},
        {125, "S_0.5", "たわみ=0.5*h  の時の応力 (kgf/mm^2)"},
        {133, "F_0.75", "たわみ=0.75*h の時の荷重 (kgf)"},
        {138, "S_0.75", "たわみ=0.75*h の時の応力 (kgf/mm^2)"},
    };
    // clang-format on
    for (const Line& l : lines) {
        fw::Moji_XY(1, 25, l.y, 10, l.symbol);
        fw::Moji_XY(0, 40, l.y, 10, l.text);
    }
    // a, b and c are the values in print columns 10 to 12 of the spring's row.
    fw::Moji_XY(1, 25, 146, 10, "F (荷重 kgf) = a * δ^b + c        δ = たわみ (mm)");
    fw::Moji_XY(0, 53, 151, 10, "δmax = H - 厚さ");
}

void setColumns(bool padded) {
    for (int j = 1; j <= kColumns; ++j) {
        // Print columns count from 1, the array from 0.
        const ColumnFormat& f = kFormats[j - 1];
        catalog_viewer::setPrintColumn(j,
                                       PrintColumn{{padded ? f.padded : f.name, f.unit}, f.decimals, f.width, f.band});
    }
}

void drawPage(const DiscSpringPage& page) {
    const fw::Table2<float>& table = *page.table;
    const int n = catalogs::itemCount(table);
    // Only rows 1..n are overwritten. Rows of a longer table stay in O_ beyond n, so the rules and
    // the printing below are limited to n as well.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= kColumns; ++j) fw::O_(i, j) = table(i, j);
    const bool everyFour = page.ruleEveryFour;
    // Both pages have rules at rows 6, 11, 16 and so on. Row 9 gets one only on the light-load
    // page, as 8 is a multiple of 4 but not of 5.
    catalog_viewer::setRowRules(2, n,
                                [everyFour](int i) { return (i - 1) % 5 == 0 || (everyFour && (i - 1) % 4 == 0); });

    // Clears whatever the page shows, a legend included, so drawLegend has to come after drawPage.
    if (fw::PubObj) fw::PubObj->cls();
    fw::Moji_XY(-1, kX0 + 4, kY0 - 8, -10, std::string(page.title));
    fw::Moji_XY(0, kX0 + 6, kY0 - 2, 10, kColumnRuler);
    setColumns(page.paddedHeads);
    fw::Head_Color(1) = 1;
    fw::PrintJL_2(kX0, kY0, -10, 0, 2, 1, n, kColumns);
    fw::Moji_XY(0, 120, kY0 - 7, 10, catalog_viewer::tableFootnote(page.tableName, table));
    fw::Moji_XY(0, 180, 6, 10, std::string(page.pageMark));
}

void showPause(bool shown) {
    if (pm::Control* pause = fw::Ctl(fw::names::cmdPause)) pause->setVisible(shown);
}

}  // namespace

// Serves as both the first display and the menu's redraw, and so starts from the first page each
// time.
void Print_Sarabane() {
    showPause(true);
    drawPage(kPages[0]);
    drawLegend();
    // The legend is already drawn here, so it can be read with the table during the hold.
    fw::Wait_Sec(kFirstPageSeconds);
    if (fw::PubObj) fw::PubObj->cls();
    drawPage(kPages[1]);
    // No wait follows the second page, so there is nothing left to pause.
    showPause(false);
    drawLegend();
}

pm::Page Form1("Form1", catalog_viewer::viewerDesign(catalog_viewer::Viewer{
                            .program = kProgram,
                            .title = "機械要素 ﾃﾞｰﾀ    ( 重力 単位 )",
                            .loadCatalogs =
                                [] {
                                    // Both catalogs are loaded up front, because one run of the
                                    // display draws from both.
                                    springs::d_Sarabane_L();
                                    springs::d_Sarabane_H();
                                },
                            .display = Print_Sarabane,
                            .menu = catalog_viewer::standardMenu(Print_Sarabane),
                            .addControls =
                                [](pm::Page& page) {
                                    fw::addPauseButton(page, {.left = 210, .top = 20});
                                    fw::addPauseLabel(page, {.left = 210, .top = 28});
                                },
                        }));

}  // namespace cupped_washer_table
