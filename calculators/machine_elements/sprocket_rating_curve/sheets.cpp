/*
 * Holds the coefficient sheet as ready-made text and writes the two pages that share the window
 * fw::Form_Read_Me. Read_Me_PM and Print_Coef each hand a page writer to fw::Show_Read_Me, and
 * each writer clears the window first, so neither page shows through the other. The printed lines
 * are fixed text, separate from the fits in chains::capacityFits(), so a changed coefficient has
 * to be changed in both places.
 */
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/text.h"
#include "sprocket_rating_curve.h"

namespace sprocket_rating_curve {

const char* const kCoefHeader = " No.       A          B       C         D       Nmin  Nmax";
// clang-format off
const char* const kCoefLines[13] = {
    " 25   0.00005707   0.8693   1.016    0.009351    50   3500",
    " 35   0.0002486    0.9048   1.091   -0.001496    50   2100",
    " 40   0.0005524    0.9058   1.091   -0.001798    10   1400",
    " 50   0.001154     0.904    1.086   -0.001112    10   1000",
    " 60   0.002065     0.9014   1.084   -0.0005289   10   1000",
    " 80   0.004666     0.9003   1.081   -0.0001279   10    900",
    "100   0.007729     0.9013   1.083   -0.0005137   10    900",
    "120   0.01429      0.8995   1.079    0.0001402   10    800",
    "140   0.02232      0.9002   1.08    -0.00006     10    450",
    "160   0.03422      0.8953   1.075    0.001376    10    450",
    "180   0.04361      0.8993   1.079    0.0001345   10    450",
    "200   0.05197      0.8999   1.08    -0.000047    10    350",
    "240   0.08927      0.9007   1.081   -0.0001129    5    350",
};
// The window test reads the factor back as the number after '=', so the text must keep that form
// and the lines must stay in order of strand count.
const char* const kStrandLines[6] = {
    "1列 ﾁｪｰﾝ  Kr = 1  ", "2列 ﾁｪｰﾝ  Kr = 1.7", "3列 ﾁｪｰﾝ  Kr = 2.5",
    "4列 ﾁｪｰﾝ  Kr = 3.3", "5列 ﾁｪｰﾝ  Kr = 3.9", "6列 ﾁｪｰﾝ  Kr = 4.6",
};
// clang-format on

namespace {

constexpr float kLeft = 16;
constexpr float kLinePitch = 5;

void writeReadMe() {
    fw::Form_Read_Me.cls();
    fw::Moji_XY(1, kLeft, 8, -11, "RSチェーンのカタログの数値を式にしたプログラムです。");
    fw::Moji_XY(3, kLeft, 13, 10, "カタログに記載されていない 回転速度の時の伝動能力も求めれます。");
}

void writeCoefficients() {
    fw::Form_Read_Me.cls();
    fw::Moji_XY(3, kLeft, 16, -11, "伝動能力 = Kr * A * N ^ B * Z ^ (C * N ^ D)  (kw)");
    fw::Moji_XY(
        3, kLeft, 26, 10,
        std::string("No. は ﾁｪｰﾝ 番号   A,B,C,D は 定数   ") + "Z は 小ｽﾌﾟﾛｹｯﾄ 歯数   N は 小ｽﾌﾟﾛｹｯﾄ 回転速度(rpm)");
    // y is raised before each line is written: the 13 chain lines stand at 39 to 99, the extra
    // pitch leaves a gap, and the strand lines run from 109 to 134.
    float y = 34;
    fw::Moji_XY(0, kLeft, y, 10, kCoefHeader);
    for (const char* line : kCoefLines) fw::Moji_XY(0, kLeft, y += kLinePitch, 10, line);
    y += kLinePitch;
    for (const char* line : kStrandLines) fw::Moji_XY(0, kLeft, y += kLinePitch, 10, line);
}

}  // namespace

void Read_Me_PM() { fw::Show_Read_Me(writeReadMe); }

void Print_Coef() {
    if (fw::AN_Mode == 0) return;
    fw::Show_Read_Me(writeCoefficients);
}

}  // namespace sprocket_rating_curve
