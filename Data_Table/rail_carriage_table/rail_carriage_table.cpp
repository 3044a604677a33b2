/*
 * Prints the linear-guide catalog page by page, with a timed wait after each page.
 * Print_Guide_Pages divides the catalog rows into pages; for each one fillPage copies cells and
 * row rules into the fw print tables, and drawPage then prints from them. Those tables are shared
 * state that the next page overwrites, so filling must come before drawing. viewer() hands the
 * routine, the catalog loader and the display-time bar to Form1.
 */
#include "rail_carriage_table.h"
#include "program.h"

#include <string>
#include <vector>

#include "catalog_viewer/header_box.h"
#include "catalog_viewer/page_plan.h"
#include "catalog_viewer/page_texts.h"
#include "catalog_viewer/print_columns.h"
#include "catalog_viewer/viewer.h"
#include "catalogs/catalog_table.h"
#include "fw/display_time_bar.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/waiting.h"
#include "linear_motion/linear_guide_catalog.h"

namespace rail_carriage_table {
namespace {

using catalog_viewer::PrintColumn;
using linear_motion::rail_carriage_sizer_;

constexpr float kX0 = 15;
constexpr float kY0Notes = 47;  // pages with the notes above the table
constexpr float kY0 = 22;
constexpr int kLastColumn = 14;
constexpr int kTypeColumn = 0, kHeightColumn = 5, kNameColumn = 4;
constexpr float kHeavyRule = .7f, kLightRule = .2f;

// Catalog rows of each page, in catalog order.
constexpr int kPageLengths[] = {29, 34, 33, 33, 38, 34, 20};

// Print columns 0..14: header lines, decimals, width, band.
// clang-format off
constexpr PrintColumn kColumns[] = {
    {{"0", "種類", "No."}, 0, 6},
    {{"1", "", "SUS"}, 0, 5},
    {{"2", "ﾎﾞﾙﾄ", "数"}, 0, 6},
    {{"3", "ﾈｼﾞ", ""}, 0, 5},
    {{"4", "", "呼び"}, -1, 13, .997f},
    {{"5", "全高", "mm"}, 1, 6, .989f},
    {{"6", "幅", "mm"}, 1, 7, .989f},
    {{"7", "長さ", "mm"}, 1, 7, .989f},
    {{"8", "幅", "mm"}, 1, 7, .989f},
    {{"9", "高さ", "mm"}, 1, 6, .989f},
    {{"10", "C", "kN"}, 2, 8, .899f},
    {{"11", "Co", "kN"}, 2, 8, .899f},
    {{"12", "ｶﾞｲﾄ", "kg"}, 3, 7},
    {{"13", "ﾚ-ﾙ", "kg/m"}, 1, 6},
    {{"14", "通し", "No."}, 1, 6},
};
// clang-format on

// The header box groups block, rail, ratings, masses and the row number.
constexpr int kBoxDividers[] = {0, 4, 8, 10, 12, 14, 15};

constexpr float kNotesX = 20, kNotesY = 9, kNotesStep = 5;
// clang-format off
constexpr const char* kNotes[] = {
    "0～14 は rail_carriage_sizer_(i, J) の J     ただし J = 4 は mrail_carriage_sizer_(i) の 呼び",
    "種類 No. は カタログ記載の 種類別 No.",
    "SUS = 0 は SUS の ガイド なし    SUS = 1 は SUS の ガイド も あり",
    "ネジ = 0 は通し穴                ネジ = 1 は ネジ穴",
};
// clang-format on

// Catalog rows first..first + rows - 1 into print rows 1..rows, with the rules.
void fillPage(int first, int rows) {
    // Print rows start again at 1 on each page: with first = 30 and rows = 34, page 2 shows
    // catalog rows 30 to 63.
    for (int r = 1; r <= rows; ++r) {
        const int k = first + r - 1;
        for (int j = 0; j <= kLastColumn; ++j) fw::O_(r, j) = rail_carriage_sizer_(k, j);
        fw::O_Txt(r, kNameColumn) = linear_motion::mrail_carriage_sizer_(k);
    }
    // Zero is stored too, replacing the rule the previous page left in that row. The look-back
    // stays within the page, so two equal rows parted by a page break do not count as a pair.
    for (int r = 2; r <= rows; ++r) fw::Row_Space(r) = guideRule(r);
}

void drawNotes() {
    // The count line stands at y = 9 and the step is added before each note, which puts the four
    // notes at 14, 19, 24 and 29, above the page title at 47 - 8 = 39.
    float y = kNotesY;
    const std::string count = fw::NumTextSigned(rail_carriage_sizer_(0, 0));
    fw::Moji_XY(0, kNotesX, y, 10, "全デ－タ個数 =" + count + " = 通し No. msx");
    for (const char* note : kNotes) fw::Moji_XY(0, kNotesX, y += kNotesStep, 10, note);
}

// The first and the last page carry the notes, and their table starts lower.
bool hasNotes(int page, int pages) { return page == 1 || page == pages; }

// Title, page number, footnote and header box are all placed relative to y0 and move with the
// table. y0 has to agree with hasNotes: at 22 the title would stand at 14, on top of the first
// note.
void drawPage(int page, int pages, int rows, float y0) {
    if (fw::PubObj) fw::PubObj->cls();
    // PrintJL_2 receives neither cells nor formats as arguments, so the columns must be set before
    // it runs.
    for (int j = 0; j <= kLastColumn; ++j) catalog_viewer::setPrintColumn(j, kColumns[j]);
    if (hasNotes(page, pages)) drawNotes();
    fw::PrintJL_2(kX0, y0, 10, 0, 3, -1, rows, -kLastColumn);

    fw::Moji_XY(-0.1f, kX0 + 4, y0 - 8, -10, "ﾒｰｶｰ 直動ガイド");
    fw::Moji_XY(-3, 60, y0 - 8, 10, fw::NumTextSigned(page) + " / " + fw::NumText(pages));
    fw::Moji_XY(0, 120, y0 - 7, 10, catalog_viewer::signedTableFootnote("rail_carriage_sizer_", rail_carriage_sizer_));
    // The box ends at edge 15, the right side of column 14, which is also the last divider.
    catalog_viewer::drawHeaderBox(y0, 0, kLastColumn + 1, kBoxDividers);
    catalog_viewer::writeGroupCaptions(y0 - 2, kBoxDividers, 1,
                                       "ガイド                  レ－ル     基本定格荷重     重量       参考");
}

}  // namespace

// Works on the print table, not the catalog, so rows r - 2 to r must already be filled.
float guideRule(int r) {
    auto type = [](int i) { return fw::O_(i, kTypeColumn); };
    auto height = [](int i) { return fw::O_(i, kHeightColumn); };
    if (r < 2) return 0;
    if (type(r) != type(r - 1)) return kHeavyRule;
    // r >= 3 keeps the look-back off row 0. The height of row r itself is not compared: with one
    // type and heights 10, 10, 10, 20, rows 3 and 4 both get the light rule.
    if (r >= 3 && type(r - 2) == type(r - 1) && height(r - 2) == height(r - 1)) return kLightRule;
    return 0;
}

// The page and its rows live in this run only: a run abandoned at its wait
// leaves nothing for the next one.
void Print_Guide_Pages() {
    // The listed lengths add up to 221 rows. The page count is taken from the plan, so hasNotes
    // finds the last page even if the plan has another length.
    const std::vector<int> plan = catalog_viewer::pagePlan(kPageLengths, catalogs::itemCount(rail_carriage_sizer_));
    const int pages = static_cast<int>(plan.size());
    int first = 1;
    for (int page = 1; page <= pages; ++page) {
        const int rows = plan[static_cast<std::size_t>(page - 1)];
        fillPage(first, rows);
        // With the listed lengths first runs 1, 30, 64 and so on; it may advance only after
        // fillPage has used it.
        first += rows;
        drawPage(page, pages, rows, hasNotes(page, pages) ? kY0Notes : kY0);
        fw::takeDisplayTime(catalog_viewer::Disp_Sec);
        // Drawn before the wait so that it is visible during it; the last page has no successor
        // and gets none.
        if (page < pages) catalog_viewer::drawNextPageNote(120, 4, catalog_viewer::Disp_Sec);
        fw::Wait_Sec(catalog_viewer::Disp_Sec);
    }
}

namespace {

catalog_viewer::Viewer viewer() {
    return catalog_viewer::Viewer{
        .program = kProgram,
        .title = "( SI 単位 )",
        .loadCatalogs = linear_motion::d_rail_carriage_sizer,
        .display = Print_Guide_Pages,
        .menu = catalog_viewer::standardMenu(Print_Guide_Pages, "       終了"),
        .addControls =
            [](pm::Page& page) {
                // The bar gets the address of the same variable that the page loop reads afresh
                // for each page.
                fw::addDisplayTimeBar(page, {.left = 214, .top = 30, .displayTime = &catalog_viewer::Disp_Sec});
            },
    };
}

}  // namespace

pm::Page Form1("Form1", catalog_viewer::viewerDesign(viewer()));

}  // namespace rail_carriage_table
