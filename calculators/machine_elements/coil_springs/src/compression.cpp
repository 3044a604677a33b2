#include <string>

#include "coil_springs/designers.h"
#include "coil_springs/search.h"
#include "drawing/arcs.h"
#include "drawing/dimensions.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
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
using drawing::Gs;

// Option groups of the window, in this order.
constexpr int kEnds = 0, kGrade = 1, kOrder = 2;

void calc() {
    focusEsc();
    showControl(names::cmdCalc, false);
    fw::nCALC = 0;
    fw::Ri_MAX = 0;
    CompressionInput in{.P1 = rowValue(1), .St = rowValue(2), .Dmax = rowValue(3), .H2max = rowValue(4)};
    in.grade = gradeOrMessage(kGrade);
    if (in.grade == 0) return;
    in.ends = chosen(kEnds);
    if (in.ends == 0) {
        chooseQuietly(kEnds, 1);
        in.ends = 1;
    }
    const int order = chosen(kOrder);
    chooseQuietly(kOrder, order == 0 ? 1 : order);
    const ScanResult result = searchCompression(in);
    if (result.Dmax != in.Dmax) setRowText(3, fw::Str_Keta8(result.Dmax));
    storeRows(result.rows);
    fw::nCALC = static_cast<int16_t>(result.passes);
    listTable(true);
    Sousa("End");
    fw::nCALC = static_cast<int16_t>(fw::nCALC + 1);
    showControl(names::cmdCalc, false);
    showControl(names::cmdPause, false);
}

// One spring sketch at x: five turns between two plates.
void springSketch(float x) {
    for (int j = 1; j <= 5; ++j) {
        const float t = 168.0f - 4.0f * j;
        Gc(1.0001f, x - 6, t, 1.2f, 0, 360);
        Gi(1.0001f, x - 6, t - 1.2f, x + 6, t - 3.2f);
        Gi(1.0001f, x - 6, t + 1.2f, x + 6, t - 0.8f);
        if (j >= 2) Gc(1.0001f, x + 6, t + 2, 1.2f, 0, 360);
    }
    Gc(1.0001f, x + 6, 165.2f, 1.2f, 180, 180);
    Gc(1.0001f, x + 6, 146.8f, 1.2f, 0, 180);
    Gs(13.494f, x, 164, 0, 9.6f, 1.8f, 0);
    Gs(13.494f, x, 147.7f, 0, 9.6f, 1.8f, 0);
    Gs(11.494f, x - 7.8f, 165.2f, 0, 15.6f, 1.8f, 0);
    Gs(11.494f, x - 7.8f, 146.8f, 0, 15.6f, -1.8f, 0);
    for (const auto& [plate, inner] : {std::pair{165.2f, 163.4f}, std::pair{146.8f, 148.6f}}) {
        Gi(1.0001f, x - 7.8f, plate, x - 4.8f, plate);
        Gi(2.0001f, x - 4.8f, inner, x + 4.8f, inner);
        Gi(2.0001f, x + 4.8f, plate, x + 7.8f, plate);
    }
}

void fixedEnds(float x) {
    Gi(1.0001f, x - 7.8f, 165.2f, x - 7.8f, 167.2f);
    Gi(2.0001f, x + 7.8f, 167.2f, x + 7.8f, 165.2f);
    Gi(1.0001f, x - 7.8f, 146.8f, x - 7.8f, 144.8f);
    Gi(2.0001f, x + 7.8f, 144.8f, x + 7.8f, 146.8f);
    Gi(1.0001f, x, 143.8f, x, 168.2f);
}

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

std::string num(double v) { return fw::NumTextSigned(fw::CSng(v)); }

void writeCompressionCheck() {
    const float Hf = 127.4f, H1 = 81, St = 50, d = 4, D = 60, N = 5.5f;
    const float C = D / d;
    const float kT = wahlFactor(C);
    const float K = springRate(8000, d, D, N);
    const float P1 = K * (Hf - H1);
    const float P2 = P1 + K * St;
    const float T = shearStress(kT, D, P2, d);
    fw::Moji_XY(3, 16, 11, -10, "結果のチェック");
    fw::TextCursor left{16, 11};
    auto line = [&left](float gap, const std::string& text) { fw::Moji_Down(left, 0, gap, 11, text); };
    line(2, "Hf 自由長 = " + num(Hf));
    line(1, "H1        =  " + num(H1));
    line(2, "St ｽﾄﾛ-ｸ  = " + num(St));
    line(2, "d = " + num(d));
    line(1, "D = " + num(D));
    line(1, "N = " + num(N));
    fw::TextCursor right{100, left.y};
    line(4, "C  ばね指数　   = " + num(fw::Pround(C, 2)));
    line(1, "kT 応力修正係数 = " + num(fw::Pround(kT, 2)));
    line(2, "K  ばね定数     = " + num(fw::Pround(K, 3)) + " (kgf/mm)");
    line(4, "P1  = " + num(fw::Pround(P1, 1)) + " (kgf)");
    line(1, "P2  = " + num(fw::Pround(P2, 1)) + " (kgf)");
    line(4, "T 応力 = " + num(fw::Pround(T, 1)) + " (kgf/mm^2)");
    line(6, "Hf = ばねの自由高さ, D = コイル平均直径 とした時  ");
    line(1, "Hf/D を縦横比といい、この比が大きい時に圧縮荷重を加えると座屈が生じる ");
    line(2, "固定支持の場合は Hf/D = 5.3 以下,回転支持で 2.7 以下の場合 座屈は起こらない ");
    line(2, "通常この値は,4以下にとるのが良いが,0.8 以下になると製作が困難になる事がある ");
    line(6, "p 無負荷時ピッチ < 0.5 * D が望ましい");
    line(2, "p = d + (Hf - Hs) / N");
    const std::pair<float, const char*> formulas[] = {{4, "C = D / d"},
                                                      {1, "kT = (4 * C - 1) / (4 * C - 4) + 0.615 / C"},
                                                      {2, "K = 8000 * d ^ 4 / (8 * N * D ^ 3)"},
                                                      {4, "P1 = K * (Hf - H1)"},
                                                      {1, "P2 = P1 + K * St"},
                                                      {4, "T = kT * 8 * D * P2 / (3.1416 * d ^ 3)"}};
    for (const auto& [gap, text] : formulas) fw::Moji_Down(right, 0, gap, 11, text);
}

}  // namespace

void Fig_Assyuku() {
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
                   {.key = "Narabi",
                    .word = "表示",
                    .frame = "fraNarabi",
                    .buttons = "optNarabi",
                    .captions = {"線径 順", "外径 順", "Ｈ1    順", "自由長 順", "最大張力 順"},
                    .left = 175,
                    .top = 8.5,
                    .width = 29}},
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
