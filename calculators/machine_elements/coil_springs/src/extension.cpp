/*
 * Describes the extension spring designer: its window, figure, calculation and check page. The
 * window description carries the functions the shared window code calls back, and the calculation
 * goes through runDesignerCalc to searchExtension. The figure serves both the empty window and the
 * listing, which draws it again before printing a table. Option groups are addressed by position,
 * so the constants below must follow the order of the groups in the window description.
 */
#include <string>
#include <utility>

#include "coil_springs/designers.h"
#include "coil_springs/search.h"
#include "designer_calc.h"
#include "drawing/arcs.h"
#include "drawing/dimensions.h"
#include "drawing/lines.h"
#include "drawing/texts.h"
#include "fw/read_me.h"
#include "fw/rounding.h"
#include "fw/text.h"

namespace coil_springs {
namespace extension {

using drawing::Gc;
using drawing::Gi;
using drawing::gSunpo;

// Option groups of the window, in this order.
constexpr int kGrade = 0, kHooks = 1, kOrder = 2;

void calc() {
    // With no order chosen, button 4 is taken, which orderColumns turns into table column 15, the
    // length L1.
    runDesignerCalc({.gradeGroup = kGrade,
                     .shapeGroup = kHooks,
                     .orderGroup = kOrder,
                     .orderWhenNone = 4,
                     .listingCount = 0,
                     .search = [](const FourRows& r, int grade, int hooks) {
                         // The rows go in as the window lists them: load at the set length,
                         // stroke, largest outer diameter, largest free length. A hooks value of 2
                         // makes the search add half a turn to the whole turns instead of a full
                         // one.
                         return searchExtension({r[0], r[1], r[2], r[3], grade, hooks});
                     }});
}

void hookedSpring() {
    // The left hook starts the wire: joined from nothing, it would run a
    // line in from wherever the kit's chain last ended.
    Gc(1.0001f, 21, 165, 4, 340, -280);
    Gc(2.0001f, 21, 165, 6, 60, 300);
    // Fifteen pairs of half circles, from 28 to 56 in steps of 2, with the lower arc of a pair set
    // 1 to the right of the upper one to give the coils their slant.
    for (int a = 28; a <= 56; a += 2) {
        Gc(11.0001f, static_cast<float>(a), 170, 1, 0, 180);
        Gc(22.0001f, static_cast<float>(a + 1), 160, 1, 180, 180);
    }
    const float c = 63;
    Gc(2.0001f, c, 165, 4, 170, -290);
    Gc(2.0001f, c, 165, 6, 240, 300);
    drawing::gCenter(1.0001f, 21, 165, 0, 7);
    drawing::gCenter(1.0001f, c, 165, 0, 7);
    Gi(1.0001f, 14, 165, 70, 165);
    gSunpo(1.0001f, 17, 165, 67, 165, 160, -1, "自由長", -1);
}

// The load line runs through (45, 145), (60, 147.5) and (75, 150), the points of P0, P1 and P2,
// and these must stay on one slope of 1/6. It begins 5 above the axis because the spring already
// pulls with its initial tension at the free length.
void forceDiagram() {
    Gi(1.0091f, 12, 140, 93, 140);
    Gi(1.0091f, 15, 137, 15, 150);
    Gi(1.9001f, 45, 145, 75, 150);
    Gi(1.9002f, 60, 147.5f, 75, 150);
    gSunpo(1.0001f, 15, 140, 45, 145, 145, 0.5f, "自由長", -11);
    gSunpo(1.0001f, 15, 140, 60, 147.5f, 140, -0.8f, "L1", -11);
    gSunpo(1.0001f, 60, 145, 75, 150, 140, -0.8f, "ｽﾄﾛ-ｸ", -11);
    gSunpo(7.0001f, 75, 140, 45, 145, 75, 1, "P0", -11);
    gSunpo(7.0001f, 75, 140, 60, 147.5f, 75, 2, "P1", -11);
    gSunpo(7.0001f, 75, 140, 75, 150, 75, 3, "P2", -11);
    drawing::gMoji_Covered(1.0001f, 90, 133, "P0=初張力");
}

void writeExtensionCheck() {
    const float Ls = 169.6f, L1 = 183.6f, d = 3.5f, D = 26.5f;
    // Grade 1 takes the plain mean of the two stress limits; from grade 3 on it would be cut to
    // 0.85 of that, which the printed Ts formula does not show.
    const InitialStress ts = initialStress(1, D / d);
    // C is 7.57 here, so Ts is about 10.2 and Ps about 6.5 kgf. P1 adds the 14 mm from Ls to L1
    // times K, about 3.4, and comes to 9.9 kgf.
    const float Ps = static_cast<float>(kPi * static_cast<double>(d) * d * d * ts.Ts / (8.0 * D));
    writeSpringCheck({
        .lengths = {{1, "Ls 自由長 = " + checkValue(Ls)}, {1, "L1        =  " + checkValue(L1)}},
        .St = 80,
        .d = d,
        .D = D,
        .N = 33,
        .loadTerms = {{2, "Ts_Min 初応力 Min = " + checkValue(fw::Pround(ts.min, 1)) + " (kgf/mm^2)"},
                      {1, "Ts_Max 初応力 Max = " + checkValue(fw::Pround(ts.max, 1)) + " (kgf/mm^2)"},
                      {1, "Ts     初応力     = " + checkValue(fw::Pround(ts.Ts, 1)) + " (kgf/mm^2)"},
                      {2, "Ps     初張力     = " + checkValue(fw::Pround(Ps, 1)) + " (kgf)"}},
        .P1 = [=](float K) { return K * (L1 - Ls) + Ps; },
        .formulaTerms = {{2, "Ts_Min = 17.42 * E ^ (-0.1229 * C)"},
                         {1, "Ts_Max = 29.08 * E ^ (-0.1004 * C)"},
                         {1, "Ts = (Ts_Min + Ts_Max) / 2"},
                         {2, "Ps = 3.1416 * d ^ 3 * Ts / (8 * Dc)"},
                         {4, ""}},
    });
}

}  // namespace extension

void Fig_Hippari() {
    // Clearing comes first, as it also resets the drawing kit's scale and offsets for what
    // follows.
    clearFigure();
    fw::Moji_XY(3.001f, 26, 10, -11, "初張力付き 引張ｺｲﾙばね");
    extension::hookedSpring();
    extension::forceDiagram();
}

void extensionReadMe() { fw::Show_Read_Me(extension::writeExtensionCheck); }

const SpringWindow& extensionWindow(const fw::Program& program) {
    using Refuse = RowCheck::Refuse;
    // Static because the window code keeps a pointer to it; the program of the first call is the
    // one it is built with. orderColumns pairs the five order buttons with table columns: wire
    // diameter 3, outer diameter 6, free length 14, L1 15, largest load 1. The samples name a
    // button for each group, with 0 for none, so the second one sets the grade alone.
    static const SpringWindow kWindow{
        .program = program,
        .title = "機械要素 の 選定    ",
        // A zero tension or stroke would leave the scan without a rate: refused.
        .rows = {{" P1 ｾｯﾄ時 張力　", "10", "kgf", {Refuse::NotPositive, 0.01f, 200}},
                 {" ｽﾄﾛ-ｸ", "80", "mm", {Refuse::NotPositive, 0, 1000}},
                 {" ｺｲﾙ外径 max", "60", "mm", {Refuse::NotPositive, 2, 100}},
                 {" 自由長  max", "1000", "mm", {Refuse::NotPositive, 1, 1000}}},
        .groups = {wireGradeGroup(),
                   {.key = "Fook",
                    .word = "ﾌｯｸ 方向",
                    .frame = "fraFook",
                    .buttons = "optFook",
                    .captions = {"平行(左図)", "90 deg"},
                    .left = 105.8,
                    .top = 37,
                    .width = 26},
                   tableOrderGroup({"線径 順", "外径 順", "自由長 順", "取付長 順", "最大張力 順"}, 175)},
        .orderGroup = extension::kOrder,
        .orderColumns = {3, 6, 14, 15, 1},
        .firstGuide = "ZAI",
        .resultGuide = "Calc",
        .reset = ResetRule::OptionsKeepValues,
        .sample = {1, 1, 4},
        .sample2 = {1, 0, 0},
        .figure = Fig_Hippari,
        .calc = extension::calc,
        .readMe = extensionReadMe,
        .listing = extensionListing(Fig_Hippari),
    };
    return kWindow;
}

}  // namespace coil_springs
