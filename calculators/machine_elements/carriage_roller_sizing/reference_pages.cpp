// The read-me page and the 6300 data page, drawn on the framework's
// read-me page. Fixed texts and figures: neither reads the window's values.
#include <string>

#include "ball_bearings/data_6300.h"
#include "carriage_roller_sizing.h"
#include "drawing/kit_state.h"
#include "fw/page_reset.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/text_lines.h"
#include "wheel_drawing.h"

namespace carriage_roller_sizing {

namespace {

struct Line {
    float gap;
    const char* text;
};

// clang-format off
constexpr Line kExplanation[] = {
    {2, "ﾍﾞｱﾘﾝｸﾞ を固定軸に入れ ﾊｳｼﾞﾝｸﾞ を回す滑り軸受の車輪は、ﾊｳｼﾞﾝｸﾞ のはめあいの管理が難しい。"},
    {1, "軸受の すきま が大きいと 車輪が振れ、小さいと 焼き付く。"},
    {1, "給油の手間も 掛かる。"},
    {2, "ｶﾑﾌｫﾛﾜ- は ｺﾝﾊﾟｸﾄ だが、溶接の架台が 走行方向に直角でないと スラスト を受けて 寿命が短い。"},
    {1, "ｶﾑﾌｫﾛﾜ- は スラスト荷重 を 受けられない。"},
    {1, "架台 の 直角度 を 出すのは 手間が 掛かる。"},
    {2, "密封形 単列深溝玉軸受 を車輪にすると 安価で 寿命が長く、保守も 要らない。"},
    {1, "多少の 取付け誤差 が あっても 使える。"},
};
constexpr Line kRules[] = {
    {3, "計算に使用している数値　　　Bb = ベアリング幅　　　Rb = ベアリングｒ"},
    {2, "軸の許容曲げ応力　Rb <  1 の時　 Sm_max =  8 (kgf/mm^2)"},
    {1, "                　Rb 1～2 の時　 Sm_max = 10"},
    {1, "                  Rb >  2 の時　 Sm_max = 12"},
    {3, "支持方法が片持ちの時の負荷位置　 単列の時　0.75 * Bb + Min2(3, Di / 10)"},
    {1, "                            　   複列の時  1.2  * Bb + Min2(3, Di / 10)"},
};
// clang-format on

constexpr int kReadMeBearing = 6304;

// The data sheet's heading and formula lines as this program words them.
const ball::Sheet6300Style kSheetStyle{
    .headingColour = -1,
    .headingSize = -10.5,
    .formulaTitleColour = -1,
    .formulaTitleSize = -10,
    .formulaTitle = "外輪寿命の計算式 (ﾒｰｶｰの貴重なﾃﾞ-ﾀです)",
    .breakLoadLine = "P1 = 180 * [I*N/(Y*R)] 外輪 静破壊荷重 (kgf)     I*N/(Y*R) は 形番 で決まる値",
    .stressLine = "S = 250 * K        安全寿命の時 の 外輪内径 引張応力 (kgf/mm^2)",
    .lifeLine = "L10 = 10^n         (累積破壊確率 10(%) の 許容 総回転数)",
};

}  // namespace

void Read_Me_Page() {
    fw::Moji_XY(3, 20, 16, 10, "ベアリングを裸で使用する時の計算方法は、メニュウの 6300 ﾃﾞ-ﾀ を クリックして下さい");
    fw::TextCursor at{16, 16};
    fw::Moji_Down(at, -0.1f, 0, 10.5, "トラバ－サ、エレベ－タ、リフタ 等 往復走行する 台車 の 車輪");
    for (const Line& l : kExplanation) fw::Moji_Down(at, 0, l.gap, 10, l.text);
    for (const Line& l : kRules) fw::Moji_Down(at, 0, l.gap, 10, l.text);
    // The figures follow the text: their axis line stands 50 mm above it.
    drawing::Ko = 1.5f;
    const float a = at.y - 50;
    const float b = 185 - (a + 26) - 4;
    fw::Moji_XY(0, 21, b, -10, "           片持ちピン　     　　");
    fw::Moji_XY(0, 98, b, -10, "             両支持ピン                ");
    mWheel(kCantileverBare, 30, a, kReadMeBearing);
    mWheel(kCantileverTyre, 60, a, kReadMeBearing);
    mWheel(kBothEndsBare, 110, a, kReadMeBearing);
    mWheel(kBothEndsTyre, 150, a, kReadMeBearing);
}

void Data_6300() {
    if (fw::PubObj) fw::Cls_Use_Pub(*fw::PubObj);
    ball::Read_Me_6300(21, 8, kSheetStyle);
}

}  // namespace carriage_roller_sizing
