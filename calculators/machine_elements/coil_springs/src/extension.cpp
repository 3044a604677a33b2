#include <string>
#include <utility>

#include "coil_springs/designers.h"
#include "coil_springs/search.h"
#include "drawing/arcs.h"
#include "drawing/dimensions.h"
#include "drawing/lines.h"
#include "drawing/texts.h"
#include "fw/control_names.h"
#include "fw/number_text.h"
#include "fw/read_me.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/text_lines.h"

namespace coil_springs {
namespace {

namespace names = fw::names;
using drawing::Gc;
using drawing::Gi;
using drawing::gSunpo;

// Option groups of the window, in this order.
constexpr int kGrade = 0, kHooks = 1, kOrder = 2;

void calc() {
    focusEsc();
    showControl(names::cmdCalc, false);
    showControl("fraNarabi", true);
    fw::nCALC = 0;
    ExtensionInput in{.P1 = rowValue(1), .St = rowValue(2), .Dmax = rowValue(3), .Lmax = rowValue(4)};
    in.grade = gradeOrMessage(kGrade);
    if (in.grade == 0) return;
    in.hooks = chosen(kHooks);
    if (in.hooks == 0) {
        chooseQuietly(kHooks, 1);
        in.hooks = 1;
    }
    const int order = chosen(kOrder);
    chooseQuietly(kOrder, order == 0 ? 4 : order);
    const ScanResult result = searchExtension(in);
    if (result.Dmax != in.Dmax) setRowText(3, fw::Str_Keta8(result.Dmax));
    storeRows(result.rows);
    fw::nCALC = static_cast<int16_t>(result.passes);
    listTable(true);
    Sousa("Calc");
    showControl(names::cmdCalc, false);
}

void hookedSpring() {
    // The left hook starts the wire: joined from nothing, it would run a
    // line in from wherever the kit's chain last ended.
    Gc(1.0001f, 21, 165, 4, 340, -280);
    Gc(2.0001f, 21, 165, 6, 60, 300);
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
    drawing::gMoji(1.0001f, 90, 133, "P0=初張力");
}

std::string num(double v) { return fw::NumTextSigned(fw::CSng(v)); }

void writeExtensionCheck() {
    const float Ls = 169.6f, L1 = 183.6f, St = 80, d = 3.5f, D = 26.5f, N = 33;
    const float C = D / d;
    const float kT = wahlFactor(C);
    const float K = springRate(8000, d, D, N);
    const InitialStress ts = initialStress(1, C);
    const float Ps = static_cast<float>(kPi * static_cast<double>(d) * d * d * ts.Ts / (8.0 * D));
    const float P1 = K * (L1 - Ls) + Ps;
    const float P2 = P1 + K * St;
    const float T = shearStress(kT, D, P2, d);
    fw::Moji_XY(3, 16, 11, -10, "結果のチェック");
    fw::TextCursor left{16, 11};
    auto line = [&left](float gap, const std::string& text) { fw::Moji_Down(left, 0, gap, 11, text); };
    line(1, "Ls 自由長 = " + num(Ls));
    line(1, "L1        =  " + num(L1));
    line(2, "St ｽﾄﾛ-ｸ  = " + num(St));
    line(2, "d = " + num(d));
    line(1, "D = " + num(D));
    line(1, "N = " + num(N));
    fw::TextCursor right{100, left.y};
    line(4, "C  ばね指数　   = " + num(fw::Pround(C, 2)));
    line(1, "kT 応力修正係数 = " + num(fw::Pround(kT, 2)));
    line(2, "K  ばね定数     = " + num(fw::Pround(K, 3)) + " (kgf/mm)");
    line(2, "Ts_Min 初応力 Min = " + num(fw::Pround(ts.min, 1)) + " (kgf/mm^2)");
    line(1, "Ts_Max 初応力 Max = " + num(fw::Pround(ts.max, 1)) + " (kgf/mm^2)");
    line(1, "Ts     初応力     = " + num(fw::Pround(ts.Ts, 1)) + " (kgf/mm^2)");
    line(2, "Ps     初張力     = " + num(fw::Pround(Ps, 1)) + " (kgf)");
    line(4, "P1  = " + num(fw::Pround(P1, 1)) + " (kgf)");
    line(1, "P2  = " + num(fw::Pround(P2, 1)) + " (kgf)");
    line(4, "T 応力 = " + num(fw::Pround(T, 1)) + " (kgf/mm^2)");
    const std::pair<float, const char*> formulas[] = {{4, "C = D / d"},
                                                      {1, "kT = (4 * C - 1) / (4 * C - 4) + 0.615 / C"},
                                                      {2, "K = 8000 * d ^ 4 / (8 * N * D ^ 3)"},
                                                      {2, "Ts_Min = 17.42 * E ^ (-0.1229 * C)"},
                                                      {1, "Ts_Max = 29.08 * E ^ (-0.1004 * C)"},
                                                      {1, "Ts = (Ts_Min + Ts_Max) / 2"},
                                                      {2, "Ps = 3.1416 * d ^ 3 * Ts / (8 * Dc)"},
                                                      {4, ""},
                                                      {1, "P2 = P1 + K * St"},
                                                      {4, "T = kT * 8 * D * P2 / (3.1416 * d ^ 3)"}};
    for (const auto& [gap, text] : formulas) fw::Moji_Down(right, 0, gap, 11, text);
}

}  // namespace

void Fig_Hippari() {
    clearFigure();
    fw::Moji_XY(3.001f, 26, 10, -11, "初張力付き 引張ｺｲﾙばね");
    hookedSpring();
    forceDiagram();
}

void extensionReadMe() { fw::Show_Read_Me(writeExtensionCheck); }

const SpringWindow& extensionWindow(const fw::Program& program) {
    using Refuse = RowCheck::Refuse;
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
                   {.key = "Narabi",
                    .word = "表示",
                    .frame = "fraNarabi",
                    .buttons = "optNarabi",
                    .captions = {"線径 順", "外径 順", "自由長 順", "取付長 順", "最大張力 順"},
                    .left = 175,
                    .top = 8.5,
                    .width = 29}},
        .orderGroup = kOrder,
        .orderColumns = {3, 6, 14, 15, 1},
        .firstGuide = "ZAI",
        .resultGuide = "Calc",
        .reset = ResetRule::OptionsKeepValues,
        .sample = {1, 1, 4},
        .sample2 = {1, 0, 0},
        .figure = Fig_Hippari,
        .calc = calc,
        .readMe = extensionReadMe,
        .listing = extensionListing(Fig_Hippari),
    };
    return kWindow;
}

}  // namespace coil_springs
