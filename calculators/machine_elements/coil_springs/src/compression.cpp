/*
 * Describes the compression-spring designer to the shared coil-spring window: its rows, option
 * groups, explanatory figure, search and read-me check. compressionWindow bundles these into one
 * SpringWindow, and the window calls back into calc, Fig_Assyuku and compressionReadMe through it.
 * calc passes the rows and chosen options to searchCompression by way of runDesignerCalc. The
 * figure shows the two kinds of end support side by side above a force and length diagram, all in
 * fixed page coordinates.
 */
#include <string>

#include "coil_springs/designers.h"
#include "coil_springs/search.h"
#include "designer_calc.h"
#include "drawing/arcs.h"
#include "drawing/dimensions.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "fw/read_me.h"

namespace coil_springs {
namespace {

using drawing::Gc;
using drawing::Gi;
using drawing::Gs;

// Option groups of the window, in this order.
constexpr int kEnds = 0, kGrade = 1, kOrder = 2;

void calc() {
    runDesignerCalc({.gradeGroup = kGrade,
                     .shapeGroup = kEnds,
                     .orderGroup = kOrder,
                     .orderWhenNone = 1,
                     .listingCount = 1,
                     .search = [](const FourRows& r, int grade, int ends) {
                         // Filled by position: force, stroke, largest diameter, largest loaded
                         // length, the order of the rows in compressionWindow. Reordering the rows
                         // there means reordering these.
                         return searchCompression({r[0], r[1], r[2], r[3], grade, ends});
                     }});
}

// One spring sketch at x: five turns between two plates.
void springSketch(float x) {
    for (int j = 1; j <= 5; ++j) {
        // Runs 164, 160, 156, 152, 148. With 1.2 added at the top and taken off at the bottom, the
        // turns reach 165.2 and 146.8, the plate heights used below and in both end drawings.
        const float t = 168.0f - 4.0f * j;
        Gc(1.0001f, x - 6, t, 1.2f, 0, 360);
        Gi(1.0001f, x - 6, t - 1.2f, x + 6, t - 3.2f);
        Gi(1.0001f, x - 6, t + 1.2f, x + 6, t - 0.8f);
        // The first turn is left out because t + 2 would be 166, beyond the plate at 165.2.
        if (j >= 2) Gc(1.0001f, x + 6, t + 2, 1.2f, 0, 360);
    }
    Gc(1.0001f, x + 6, 165.2f, 1.2f, 180, 180);
    Gc(1.0001f, x + 6, 146.8f, 1.2f, 0, 180);
    Gs(13.494f, x, 164, 0, 9.6f, 1.8f, 0);
    Gs(13.494f, x, 147.7f, 0, 9.6f, 1.8f, 0);
    Gs(11.494f, x - 7.8f, 165.2f, 0, 15.6f, 1.8f, 0);
    Gs(11.494f, x - 7.8f, 146.8f, 0, 15.6f, -1.8f, 0);
    // The inner heights lie 1.8 inside the plates: 165.2 - 1.8 = 163.4 and 146.8 + 1.8 = 148.6.
    for (const auto& [plate, inner] : {std::pair{165.2f, 163.4f}, std::pair{146.8f, 148.6f}}) {
        Gi(1.0001f, x - 7.8f, plate, x - 4.8f, plate);
        Gi(2.0001f, x - 4.8f, inner, x + 4.8f, inner);
        Gi(2.0001f, x + 4.8f, plate, x + 7.8f, plate);
    }
}

// Takes the same x as the sketch it belongs to; its 7.8 either side is the half width of the
// plates there.
void fixedEnds(float x) {
    Gi(1.0001f, x - 7.8f, 165.2f, x - 7.8f, 167.2f);
    Gi(2.0001f, x + 7.8f, 167.2f, x + 7.8f, 165.2f);
    Gi(1.0001f, x - 7.8f, 146.8f, x - 7.8f, 144.8f);
    Gi(2.0001f, x + 7.8f, 144.8f, x + 7.8f, 146.8f);
    Gi(1.0001f, x, 143.8f, x, 168.2f);
}

// Fixed at x = 60, with 52.2 and 67.8 being 60 less and plus 7.8, so it fits only the sketch drawn
// at 60.
void pinnedEnds() {
    Gs(11.999f, 60, 165.2f, 45, 5, 5, 0);
    Gs(11.999f, 60, 146.8f, 225, 5, 5, 0);
    for (const auto& [plate, wall] : {std::pair{165.2f, 167.2f}, std::pair{146.8f, 144.8f}}) {
        Gi(1.0001f, 52.2f, plate, 52.2f, wall);
        Gi(2.0001f, 58, wall, 60, plate);
        Gi(2.0001f, 62, wall, 67.8f, wall);
    }
    Gi(1.0001f, 60, 165.2f, 58.5f, 169.2f);
    Gi(2.0001f, 60, 165.2f, 61.5f, 169.2f);
    Gi(1.0001f, 60, 146.8f, 58.5f, 142.8f);
    Gi(2.0001f, 60, 146.8f, 61.5f, 142.8f);
    Gi(1.0001f, 60, 141.8f, 60, 170.2f);
}

// Length runs to the right from 25 and force upward from 128. The points (85, 128), (70, 133) and
// (55, 138) lie on one straight line, so force grows evenly as the spring shortens from its free
// length: 15 of shortening gives a height of 5 for P1, 30 gives 10 for P2.
void forceDiagram() {
    Gi(1.0091f, 22, 128, 103, 128);
    Gi(1.0091f, 25, 125, 25, 138);
    Gi(1.9002f, 55, 138, 70, 133);
    Gi(1.9001f, 70, 133, 85, 128);
    using drawing::gSunpo;
    gSunpo(1.0001f, 25, 128, 55, 138, 128, -0.7f, "H2", -11);
    gSunpo(1.0001f, 55, 128, 70, 138, 128, -0.7f, "ｽﾄ-ﾛ-ｸ", -11);
    gSunpo(1.0001f, 25, 128, 70, 133, 128, -1.6f, "H1", -11);
    gSunpo(1.0001f, 25, 128, 85, 128, 128, -2.5f, "自由長", -11);
    gSunpo(7.0001f, 85, 128, 70, 133, 85, 1, "P1", -11);
    gSunpo(6.0001f, 85, 128, 55, 138, 85, 2.2f, "P2", -11);
}

void writeCompressionCheck() {
    // The worked spring: P1 is K times 127.4 - 81 = 46.4 mm. Its Hf/D of 127.4 / 60 = 2.12 lies
    // under both buckling limits quoted in the notes. The same two lengths feed the printed lines
    // and the force, so they cannot drift apart.
    const float Hf = 127.4f, H1 = 81;
    writeSpringCheck({
        .lengths = {{2, "Hf 自由長 = " + checkValue(Hf)}, {1, "H1        =  " + checkValue(H1)}},
        .St = 50,
        .d = 4,
        .D = 60,
        .N = 5.5f,
        .P1 = [=](float K) { return K * (Hf - H1); },
        .notes = {{6, "Hf = ばねの自由高さ, D = コイル平均直径 とした時  "},
                  {1, "Hf/D を縦横比といい、この比が大きい時に圧縮荷重を加えると座屈が生じる "},
                  {2, "固定支持の場合は Hf/D = 5.3 以下,回転支持で 2.7 以下の場合 座屈は起こらない "},
                  {2, "通常この値は,4以下にとるのが良いが,0.8 以下になると製作が困難になる事がある "},
                  {6, "p 無負荷時ピッチ < 0.5 * D が望ましい"},
                  {2, "p = d + (Hf - Hs) / N"}},
        .formulaTerms = {{4, "P1 = K * (Hf - H1)"}},
    });
}

}  // namespace

void Fig_Assyuku() {
    // Comes first because the sketches use absolute coordinates and rely on the scale, origin and
    // angle it restores.
    clearFigure();
    springSketch(30);
    fixedEnds(30);
    springSketch(60);
    pinnedEnds();
    forceDiagram();
}

void compressionReadMe() { fw::Show_Read_Me(writeCompressionCheck); }

const SpringWindow& compressionWindow(const fw::Program& program) {
    using Refuse = RowCheck::Refuse;
    // Built on the first call only; later calls return the same description whatever program they
    // pass. Its lists go together by position: the groups follow kEnds, kGrade and kOrder, the
    // end-support captions give the codes 1 and 2 of the search, and each order button has its
    // column in orderColumns, so the third, H1, sorts by column 14.
    static const SpringWindow kWindow{
        .program = program,
        .title = "機械要素 の 選定    ",
        // A zero force or stroke would leave the scan without a rate: refused.
        .rows = {{" P1 ｾｯﾄ時 力　", "10", "kgf", {Refuse::NotPositive, 1, 200}},
                 {" ｽﾄﾛ-ｸ", "50", "mm", {Refuse::NotPositive, 0, 1000}},
                 {" ｺｲﾙ外径 max", "100", "mm", {Refuse::NotPositive, 2, 100}},
                 {" H 2 max", "100", "mm", {Refuse::NotPositive, 1, 1000}}},
        .groups = {{.key = "Siji",
                    .word = "支持状態",
                    .frame = "fraSiji",
                    .buttons = "optSiji",
                    .captions = {"両端固定", "両端回転自由"},
                    .left = 105.8,
                    .top = 40,
                    .width = 30,
                    .asked = false},
                   wireGradeGroup(),
                   tableOrderGroup({"線径 順", "外径 順", "Ｈ1    順", "自由長 順", "最大張力 順"}, 175)},
        .orderGroup = kOrder,
        .orderColumns = {3, 6, 14, 15, 1},
        .firstGuide = "Siji",
        .resultGuide = "End",
        .reset = ResetRule::ValuesKeepOptions,
        .sample = {1, 1, 1},
        .sample2 = {0, 1, 0},
        .figure = Fig_Assyuku,
        .calc = calc,
        .readMe = compressionReadMe,
        .listing = compressionListing(Fig_Assyuku),
    };
    return kWindow;
}

}  // namespace coil_springs
