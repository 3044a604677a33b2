// What this program's spring window is made of.
#include <vector>

#include "coil_springs/lister.h"
#include "coil_springs/search.h"
#include "coil_springs/window.h"
#include "fw/control_names.h"
#include "fw/state.h"
#include "program.h"
#include "springs/spring_wire_table.h"
#include "torsion_spring_search/search.h"

namespace twist_helix_legs {
namespace {

namespace names = fw::names;
using coil_springs::RowCheck;
using Refuse = RowCheck::Refuse;

// Option groups of the window, in this order.
constexpr int kGrade = 0, kArms = 1, kOrder = 2;

// Runs one calculation from the window: reads the seven input rows and the option groups, fills
// the wire table, searches, stores the rows and lists them. The rowValue numbers follow the order
// of .rows in torsionWindow(), so moving an input row there means renumbering here.
void calc() {
    coil_springs::focusEsc();
    coil_springs::showControl(names::cmdCalc, false);
    // Stays 0 when the calculation stops early; otherwise it becomes the number of search passes.
    fw::nCALC = 0;
    torsion_spring_search::Inputs in{.M1 = coil_springs::rowValue(1),
                                     .Am = coil_springs::rowValue(2),
                                     .Dr = coil_springs::rowValue(3),
                                     .gapRatio = coil_springs::rowValue(4),
                                     .Lmax = coil_springs::rowValue(5),
                                     .L1 = coil_springs::rowValue(6),
                                     .L2 = coil_springs::rowValue(7)};
    in.material = coil_springs::gradeOrMessage(kGrade);
    // Leaves before storeRows(), so without a wire grade no new rows replace the stored ones.
    if (in.material == 0) return;
    // Without a choice the arms are ignored, option 1.
    if (coil_springs::chosen(kArms) == 0) coil_springs::chooseQuietly(kArms, 1);
    in.arms = coil_springs::chosen(kArms) == 2 ? torsion_spring_search::Arms::Considered
                                               : torsion_spring_search::Arms::Ignored;
    // Without a choice the table is ordered by option 2, spring length.
    if (coil_springs::chosen(kOrder) == 0) coil_springs::chooseQuietly(kOrder, 2);
    // Has to come before search(), which takes the number of wires and their data from this table.
    springs::d_SWP();
    const torsion_spring_search::Result result = torsion_spring_search::search(in);
    std::vector<coil_springs::SpringRow> rows;
    for (const torsion_spring_search::Row& r : result.rows) {
        coil_springs::SpringRow row{};
        // Columns count from 1 on both sides. Entries of the window's row that the search does not
        // deliver stay zero.
        for (std::size_t j = 1; j < r.size(); ++j) row[j] = r[j];
        rows.push_back(row);
    }
    coil_springs::storeRows(rows);
    // Fits easily, since the search stops after eleven passes.
    fw::nCALC = static_cast<int16_t>(result.passes);
    coil_springs::listTable(true);
    coil_springs::Sousa("Calc");
}

// clang-format off
coil_springs::Listing listing() {
    constexpr float kKey = .997f, kSize = .989f, kStress = .899f;
    // The columns stand in the order in which fit() fills a Row, with an empty entry for the
    // unused index 0. The fourteenth, the shrinkage of the bore, is the only one fit() leaves
    // unrounded, so its decimals are settled here alone.
    return coil_springs::Listing{
        .x0 = 20,
        .y0 = 60,
        .columns = {{},
                    {{" M2", "   "}, 3, 7, kKey},
                    {{" k", "   "}, 4, 8, kKey},
                    {{"d", "mm"}, 4, 6, kSize},
                    {{"内径", "mm"}, 2, 7, kSize},
                    {{"Dc", "mm"}, 2, 7, kSize},
                    {{"外径", "mm"}, 2, 7, kSize},
                    {{"巻数", "  "}, 4, 8, kSize},
                    {{"  C", "Dc / d"}, 2, 8, kSize},
                    {{"許容", "応力"}, 4, 7, kStress},
                    {{"最大", "応力"}, 1, 6, kStress},
                    {{"A1", "deg"}, 1, 7},
                    {{"A2", "deg"}, 1, 7},
                    {{"ばね長", " mm"}, 1, 7},
                    {{"内径", "減少量"}, 2, 7}},
        .sort = coil_springs::SortMode::InPlace,
        .ruleWhereChanged = {3},
        .notes = {{.dx = 1, .dy = -2, .colour = 1, .text = "単位"},
                  {.dx = 11, .dy = -2, .text = "M = kgf*mm"},
                  {.dx = 36, .dy = -2, .text = "k = kgf*mm/deg"},
                  {.dx = 68, .dy = -2, .text = "応力 = kgf/mm^2"}},
        .figure = Fig_Nejiri,
    };
}

// Describes the window to the shared spring-window code. Several lists depend on their order:
// .groups has to match kGrade, kArms and kOrder, and .orderColumns pairs with the three order
// captions, so wire diameter sorts by column 3, spring length by 13 and greatest load by 1. The
// sample {1, 1, 2} means the first grade, arms ignored and order by length.
const coil_springs::SpringWindow& torsionWindow() {
    // Built once at the first call and kept until the program ends, so the returned reference
    // stays valid.
    static const coil_springs::SpringWindow kWindow{
        .program = kProgram,
        .title = "機械要素 の 選定    ",
        // A zero moment or swing angle leaves the search without a rate:
        // refused at input.
        .rows = {{" M1 (ｾｯﾄ時 M)", "50", "kgf*mm", {Refuse::NotPositive, 1, 200}},
                 {" 揺動 角度", "50", "deg", {Refuse::NotPositive, 0, 1000}},
                 {" 案内棒 直径", "10", "mm", {Refuse::NotPositive, 2, 100}},
                 {" 隙間 / 線径", "0.3", "-", {Refuse::NotPositive, 1, 1000}},
                 {" ばね長さ max", "100", "mm", {Refuse::Never, 0, 0, false}},
                 {" L1 (腕の長さ)", "50", "mm", {Refuse::Never, 0, 0, false}},
                 {" L2 (腕の長さ)", "50", "mm", {Refuse::Never, 0, 0, false}}},
        .groups = {coil_springs::wireGradeGroup(),
                   {.key = "TYP",
                    .word = "腕の長さ",
                    .frame = "fraTyp",
                    .buttons = "optTyp",
                    .captions = {"腕の長さ無視", "腕の長さ考慮"},
                    .left = 20.1,
                    .top = 5.3,
                    .width = 30},
                   coil_springs::tableOrderGroup({"線径 順", "ばね長さ 順", "最大負荷 順"}, 170.4)},
        .orderGroup = kOrder,
        .orderColumns = {3, 13, 1},
        .firstGuide = "TYP",
        .resultGuide = "Calc",
        .reset = coil_springs::ResetRule::OptionsKeepValues,
        .sample = {1, 1, 2},
        .sample2 = {1, 1, 2},
        .calcLeft = 170.4,
        .calcTop = 28.6,
        .figure = Fig_Nejiri,
        .calc = calc,
        .readMe = Read_Me_Check,
        .listing = listing(),
    };
    return kWindow;
}
// clang-format on

}  // namespace

// The description is fetched inside the lambda, so it is built when the page is designed.
pm::Page Form1("Form1", [](pm::Page& p) { coil_springs::design(p, torsionWindow()); });

}  // namespace twist_helix_legs
