/*
 * Draws the help page: notes on shaft twist, then the critical speed formulas under a figure of a
 * shaft with two masses. The text runs down the page through one shared cursor, while the figure
 * stands at fixed coordinates, so the two must be kept in step by hand.
 */
#include "axle_whirl_sizer.h"
#include "drawing/dimensions.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/texts.h"
#include "fw/text_lines.h"

namespace axle_whirl_sizer {
namespace {

// A shaft on two supports with two masses and the lengths the formulas name.
void massesFigure() {
    constexpr float y = 116;
    drawing::Gi(1.0093f, 20, y, 100, y);
    for (const float x : {20.0f, 100.0f}) drawing::gArrow_Bold(2.0001f, x, y - .5f, 90, 0);
    for (const auto& [x, name] : {std::pair{40.0f, "W1"}, std::pair{80.0f, "W2"}}) {
        drawing::gArrow_Bold(1.0001f, x, y + .5f, 270, 8);
        drawing::gMoji(0, x - 2, y + 13, name);
    }
    drawing::gSunpo(6, 103, y + 2, 103, y - 2, 103, 0, "Ds", -1);
    // Each mass has its own level for L1 and L2, and the whole span lies lowest, at y - 16, so the
    // dimension lines do not overlap.
    drawing::gSunpo(1, 20, y, 40, y, y - 6, 0, "L1(W1)", -1);
    drawing::gSunpo(1, 40, y, 100, y, y - 6, 0, "L2(W1)", -1);
    drawing::gSunpo(1, 20, y, 80, y, y - 11, 0, "L1(W2)", -1);
    drawing::gSunpo(1, 80, y, 100, y, y - 11, 0, "L2(W2)", -1);
    drawing::gSunpo(1, 20, y, 100, y, y - 16, 0, "Ls", -1);
}

}  // namespace

void Read_Me_Page() {
    fw::TextCursor c{25, 13};
    auto line = [&c](float cz, float dy, double size, const std::string& text) {
        fw::Moji_Down(c, cz, dy, size, text);
    };
    line(-9, 0, -11, "軸の捩れ");
    line(0, 1, 10, "軸の捩れの計算をする時捩れ角の計算もして下さい。");
    line(0, 0, 10, "メニュ- の <-- 戻る をクリックして　新画面 の メニュ- の 捩れのグラフ を クリックしてみて下さい。");
    line(0, 0, 10, "グラフからお分かりの様に、軸の捩れ角は結構大きな値です。");
    line(0, 2, -10, "伝導軸の捩れ角の許容値");
    line(0, 0, 10, "　　　捩れ振動を恐れる工作機械の伝導軸の時 0.25 (deg/m)");
    line(0, 0, 10, "　　　一般の伝導軸    　　　　　　　　　　 2～3 (deg/m)");
    line(-9, 3, -11, "危険回転速度");
    massesFigure();
    // The step of 38 leaves room for the figure, which does not move the cursor.
    line(3, 38, 10, "軸と、軸に取り付けた質量の危険回転速度を次の式で求めます。");
    line(0, 1, 10, "単位　D (軸径) : mm   L (長さ) : mm   W (質量) : kg");
    line(0, 1, -10, "NcS = 軸のみの 危険回転速度 (rpm)");
    line(0, 0, 10, "    = 120900000 * D / L ^ 2");
    line(0, 1, -10, "NcF = 単体質量F1(kg)のみの 危険回転速度 (rpm)");
    // For W = 35, Ls = 2250, Ds = 50, L1 = 750 and L2 = 1500 this gives about 937 rpm.
    line(0, 0, 10, "    = 52570 * Sqr(Ls / W) * Ds^ 2 / (L1 * L2)");
    line(0, 1, -10, "Nc  = 総合 危険回転速度 (rpm)   (DunKerley の 実験式)");
    line(0, 0, 10, "1 / Nc^2 = 1 / NcS^2 + 1 / NcF1^2 + 1 / NcF2^2 + 1 / NcF3^2  ・・・・・");
    line(0, 1, -10, "許容 回転速度 = 0.8 * 総合 危険回転速度");
}

}  // namespace axle_whirl_sizer
