/*
 * Shows the bolt and nut tables as a timed sequence of four pages in one window: hexagon bolts,
 * nuts with spring washers, socket bolts, then small hexagon bolts with the list of stock lengths
 * beside them. Each page copies its catalog into the shared print table fw::O_, sets columns and
 * row rules, and prints. The next page overwrites that state, so a page must be printed before
 * another is staged.
 */
#include "fastener_size_table.h"
#include "program.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "catalog_viewer/header_box.h"
#include "catalog_viewer/page_texts.h"
#include "catalog_viewer/print_columns.h"
#include "catalog_viewer/viewer.h"
#include "catalogs/bolts_nuts.h"
#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/display_time_options.h"
#include "fw/number_text.h"
#include "fw/pause_button.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/waiting.h"

namespace fastener_size_table {
namespace {

using catalog_viewer::PrintColumn;

constexpr float kX0 = 30, kY0 = 20;
constexpr float kFootnoteX = 120;

constexpr int kBoltColumns = 11;
// clang-format off
constexpr PrintColumn kBoltPrintColumns[kBoltColumns] = {
    {{"d", "mm"}, 5, 5},  {{"P並目", "mm"}, 4, 6}, {{"P細目", "mm"}, 4, 6}, {{"H", "mm"}, 4, 6},
    {{"B", "mm"}, 4, 8},  {{"C", "mm"}, 4, 7},     {{"S1", "mm"}, 4, 6},    {{"S2", "mm"}, 4, 6},
    {{"S3", "mm"}, 4, 6}, {{"Lmin", "mm"}, 0, 6},  {{"Lmax", "mm"}, 0, 6},
};
// clang-format on
constexpr int kNutColumns = 7;
// clang-format off
constexpr PrintColumn kNutPrintColumns[kNutColumns] = {
    {{"d", "mm"}, 5, 5}, {{"H1", "mm"}, 4, 6}, {{"H2", "mm"}, 4, 7}, {{"B", "mm"}, 4, 7},
    {{"C", "mm"}, 4, 7}, {{"D", "mm"}, 4, 8},  {{"T", "mm"}, 4, 6},
};
// clang-format on

struct BoltPage {
    // Points at a catalog object that lives elsewhere; the page does not own it and reads it only
    // when drawn.
    const catalogs::CatalogTable* table;
    std::string_view tableName;
    std::string_view title;
    std::string_view column3;  // head of column 3: fine pitch, or the head diameter
};
const BoltPage kHexBolts{&catalogs::Bolt_, "Bolt_", "六角 ﾎﾞﾙﾄ", "P細目"};
const BoltPage kSocketBolts{&catalogs::Bolt_SB_, "Bolt_SB_", "六角穴付き ﾎﾞﾙﾄ", "D"};
const BoltPage kSmallBolts{&catalogs::Bolt_S_, "Bolt_S_", "小形 六角ﾎﾞﾙﾄ", "P細目"};

// The table's rows 0..n, columns 0..m into the print table; returns n.
int stage(const catalogs::CatalogTable& table, int lastColumn) {
    const int n = catalogs::itemCount(table);
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= lastColumn; ++j) fw::O_(i, j) = table(i, j);
    // Rows are tested from 2 on, and the test holds at 6, 11, 16 and so on, which parts the rows
    // into groups of five.
    catalog_viewer::setRowRules(2, n, [](int i) { return (i - 1) % 5 == 0; });
    return n;
}

void clearPage() {
    if (fw::PubObj) fw::PubObj->cls();
}

// One routine serves the three bolt catalogs, since they share the column layout and differ only
// in what BoltPage holds.
void drawBoltPage(const BoltPage& page) {
    clearPage();
    const int n = stage(*page.table, kBoltColumns);
    // Print columns count from 1 and the array from 0, so column j takes entry j - 1.
    for (int j = 1; j <= kBoltColumns; ++j) catalog_viewer::setPrintColumn(j, kBoltPrintColumns[j - 1]);
    // Must come after the loop, which gives column 3 the shared fine-pitch head, and before the
    // printing; otherwise the socket bolts would show their D values under that head.
    fw::Head_Txt(1, 3) = std::string(page.column3);
    fw::Moji_XY(-3, kX0 + 5, kY0 - 5, -11, std::string(page.title));
    fw::PrintJL_2(kX0, kY0, -10, 0, 2, 1, n, kBoltColumns);
    fw::Moji_XY(0, kFootnoteX, kY0 - 5, 10, catalog_viewer::tableFootnote(page.tableName, *page.table));
}

// Each number is the first column of a group and the last one closes the box: column 1, columns 2
// to 3, columns 4 to 7, with 8 as the edge after the seventh column.
constexpr int kNutBarDividers[] = {1, 2, 4, 8};
constexpr float kNutBarPen = .066f;

void drawNutPage() {
    clearPage();
    const int n = stage(catalogs::Nut_, kNutColumns);
    for (int j = 1; j <= kNutColumns; ++j) catalog_viewer::setPrintColumn(j, kNutPrintColumns[j - 1]);
    fw::Moji_XY(-3, kX0 + 5, kY0 - 9, -11, "ﾅｯﾄ  ばね 座金");
    fw::PrintJL_2(kX0, kY0, -10, 0, 2, 1, n, kNutColumns);
    catalog_viewer::drawHeaderBox(kY0, 1, 8, kNutBarDividers, kNutBarPen);
    // Placed from the position of column 3 instead of a fixed x, so the caption moves with the
    // columns.
    fw::Moji_XY(0, fw::Col_X(3) + 2.5f, kY0 - 2, 10, "ﾅｯﾄ         　 　ばね 座金");
    fw::Moji_XY(0, kFootnoteX, kY0 - 5, 10, catalog_viewer::tableFootnote("Nut_", catalogs::Nut_));
}

// The stock lengths beside the last page, with rules after 20, 50 and
// every hundred.
void drawLengthList() {
    // The page is not cleared here, because the list stands beside the small bolts already
    // printed.
    const auto& lengths = catalogs::L_Bolt_;
    // Element 0 holds the number of lengths; the limit to upper() keeps the loop inside the array
    // if that number is larger.
    const int n = std::min(static_cast<int>(lengths(0)), lengths.upper());
    // Overwrites print column 1, where the bolt page had its diameters, so the list can only be
    // staged after that page is printed.
    for (int i = 0; i <= n; ++i) fw::O_(i, 1) = lengths(i);
    catalog_viewer::setPrintColumn(1, PrintColumn{{"ﾎﾞﾙﾄ 長さ", " mm"}, 1, 10});
    // The test looks at the length before row i: the row following 20, 50, 100 or 200 gets a rule,
    // the row following 120 does not. Starting at row 2 keeps the count in element 0 from being
    // taken for a length.
    catalog_viewer::setRowRules(2, n - 1, [&lengths](int i) {
        const float before = lengths(i - 1);
        return static_cast<int>(before) % 100 == 0 || before == 20 || before == 50;
    });
    fw::PrintJL_2(170, 10, -10, 0, 2, 1, n, 1);
    // Below the top line, where a printout writes its date and time at x 170.
    fw::Moji_XY(3, 170, 6.5, 10, "L_Bolt_(0) = " + fw::NumText(lengths(0)));
    fw::Moji_XY(3, 25, 140, -12, "ﾎﾞﾙﾄ 長さ は ");
    fw::Moji_XY(3, 25, 145, 10, "六角 ﾎﾞﾙﾄ, 六角穴付き ﾎﾞﾙﾄ, 六角穴付き ﾎﾞﾙﾄ, 小形 六角ﾎﾞﾙﾄ  共通");
}

void show(fw::ControlName name) {
    // A control that is not found is skipped without a message.
    if (pm::Control* c = fw::Ctl(name)) c->setVisible(true);
}

}  // namespace

// The pages keep nothing between runs: a run abandoned at its wait leaves
// nothing behind for the next one.
void Print_Bolt_Nut() {
    if (pm::Control* esc = fw::Ctl(fw::names::txtEsc); esc && fw::PubObj) fw::PubObj->setFocus(*esc);
    clearPage();
    show(fw::names::fraWait);
    show(fw::names::cmdPause);
    // Taken before the first page, so that the first wait already uses the chosen time; each later
    // wait reads Disp_Sec again.
    if (fw::PubObj) fw::takeChosenDisplayTime(*fw::PubObj, catalog_viewer::Disp_Sec);

    // Every page clears the one before, so a wait stands between them. None follows the last page,
    // which stays on the window.
    drawBoltPage(kHexBolts);
    fw::Wait_Sec(catalog_viewer::Disp_Sec);
    drawNutPage();
    fw::Wait_Sec(catalog_viewer::Disp_Sec);
    drawBoltPage(kSocketBolts);
    fw::Wait_Sec(catalog_viewer::Disp_Sec);
    drawBoltPage(kSmallBolts);
    drawLengthList();
}

// Print_Bolt_Nut serves both as the window's display and as the run given to the standard menu, so
// it has to work from the start each time.
pm::Page Form1("Form1", catalog_viewer::viewerDesign(catalog_viewer::Viewer{
                            .program = kProgram,
                            .title = "ﾎﾞﾙﾄ ﾅｯﾄ の ﾃﾞｰﾀ    ",
                            .loadCatalogs = catalogs::d_Bolt_Nut,
                            .display = Print_Bolt_Nut,
                            .menu = catalog_viewer::standardMenu(Print_Bolt_Nut),
                            .addControls =
                                [](pm::Page& page) {
                                    // Bound to the same Disp_Sec that the waits in Print_Bolt_Nut
                                    // read.
                                    fw::addDisplayTimeOptions(page, {.left = 210,
                                                                     .top = 15,
                                                                     .captions = {" 0.1", " 0.5", " 1", " 3", " 5"},
                                                                     .preset = 4,
                                                                     .displayTime = &catalog_viewer::Disp_Sec});
                                    fw::addPauseButton(page, {.left = 210, .top = 55});
                                    fw::addPauseLabel(page, {.left = 210, .top = 63, .caption = "lblPause"});
                                },
                        }));

}  // namespace fastener_size_table
