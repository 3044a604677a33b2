// The read-me page: the inclined arm, buckling in general, the steel data.
#include <string>

#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "drawing/texts.h"
#include "euler_member_picker.h"
#include "fw/read_me.h"
#include "fw/text_lines.h"

namespace euler_member_picker {
namespace {

// Each line 3.75 mm plus its gap (at least 1 mm) below the one before, the
// text written 4 mm higher than the running line.
constexpr fw::LineStep kLine{.leastGap = 1, .offsetY = -4};

constexpr float kTitle = -1;  // bold red (with an underlined size)
constexpr float kText = 0;    // black

void title(fw::TextCursor& c, float gap, const std::string& text) {
    fw::lineDown(c, kLine, kTitle, gap, -10, text);
}
void line(fw::TextCursor& c, float gap, const std::string& text) { fw::lineDown(c, kLine, kText, gap, 10, text); }

// An arm pivoted at its foot at 60 degrees; the vertical load F on its
// head parted into Pr across the arm and Pk along it.
void drawArm() {
    drawing::Ko = 1;
    drawing::Xoo = 30;
    drawing::Yoo = 130;
    drawing::Aoo = 0;
    constexpr float kHeadX = 18, kHeadY = 31.18f;  // 36 mm out at 60 degrees
    drawing::Gi(1.0001f, -10, 0, 32, 0);
    drawing::Gs(41.8881f, -5, -3, 0, 10, 3, 0);
    drawing::Gi(1.0093f, 0, 0, kHeadX, kHeadY);
    drawing::Gc(1.0001f, 0, 0, 1.2f, 0, 360);
    drawing::Gc(1.0001f, 0, 0, 10, 0, 60);
    drawing::gMoji(0, 11, 3, "A");
    // Tails of the load and of its parts: F = Pk + Pr.
    constexpr float kFX = kHeadX, kFY = kHeadY + 12;
    constexpr float kPkX = kHeadX + 5.196f, kPkY = kHeadY + 9;
    constexpr float kPrX = kHeadX - 5.196f, kPrY = kHeadY + 3;
    drawing::gArrow(2.9002f, kHeadX, kHeadY, -90, 12);
    drawing::gArrow(2.0092f, kHeadX, kHeadY, 240, 10.39f);
    drawing::gArrow(2.0902f, kHeadX, kHeadY, 330, 6);
    drawing::Gi(1.66612f, kPkX, kPkY, kFX, kFY);
    drawing::Gi(1.66612f, kPrX, kPrY, kFX, kFY);
    drawing::gMoji(0.9f, kFX - 1, kFY + 1.5f, "F");
    drawing::gMoji(0.009f, kPkX + 1, kPkY, "Pk");
    drawing::gMoji(0.09f, kPrX - 5, kPrY, "Pr");
    drawing::Xoo = drawing::Yoo = 0;
}

void writeArm(fw::TextCursor& c) {
    title(c, 0, "傾斜材 (例 : リフト の ア－ム)");
    line(c, 2, "垂直負荷Fは,ラジアル荷重Prと,軸荷重Pkに分解します。");
    line(c, 2, "Pr = F * Cos(A)    Pk= F * Sin(A)。");
    line(c, 2, "柱の長さL,PrとIx,Zxで 曲げによる撓みと応力の計算をし、");
    line(c, 1, "柱の長さL,Pkで 座屈計算をします。");
    line(c, 1, "ﾘﾌﾄの場合,下降端で撓みと応力の計算,上昇端で座屈計算をします。");
    line(c, 2, "左図の支持Typeは,計算の画面に表示する画の中の　Type = 1 です。");
    line(c, 1, "全ての構造物の支持タイプが　Type = 1 ではありません。");
    line(c, 1, "Typeの決定はよく考えて決めて下さい。");
}

void writeBuckling(fw::TextCursor& c) {
    title(c, 8, "座屈 について");
    line(c, 2, "細長い部材に軸方向の圧縮荷重をかけると、材料の強さに達する前に");
    line(c, 1, "部材が急に横へ曲がり出し、荷重を支えられなくなります。これが座屈です。");
    line(c, 1, "座屈の起こり易さは 細長比 (柱の長さ / 断面の最小回転半径) と");
    line(c, 1, "材料のヤング率で決まり、細長比が大きいほど 小さな荷重で座屈します。");
    line(c, 1, "柱の両端の支え方 (固定、ピン、自由) の影響が大きく、");
    line(c, 1, "同じ柱でも 支持 Type により 座屈荷重は 16倍 も違います。");
    line(c, 1, "細長い柱や 薄肉の部材を使う構造物では 強度計算だけでなく");
    line(c, 1, "座屈の検討が欠かせません。");
    line(c, 2, "応力が比例限度以内の長柱には オイラーの長柱の式が使えます。");
    line(c, 1, "     Pk = n * π^2 * E * I / L^2");
    line(c, 1, "Pk : 座屈荷重 (N)    E : ヤング率 (N/mm^2)    L : 柱の長さ (mm)");
    line(c, 1, "I : 最小断面二次モーメント (mm^4)    n : 支持 Type で決まる係数");
    line(c, 1, "短い柱や中間の柱では 座屈の前に比例限度を超えるので この式は使えません。");
}

void writeSteelData(fw::TextCursor& c) {
    title(c, 3, "材料のデ－タ");
    line(c, 1, "このプログラムに組み込まれている鋼材の寸法と単価は　ある中堅の鋼材販業者の常備材です。");
    line(c, 1, "従って皆さんが必ずしも入手し易く安価な材料とは限りません。");
    line(c, 1, "ここに無い寸法や 実際の単価は 購入先の最新のカタログで確かめて下さい。");
}

void writeReadMe() {
    drawArm();
    fw::TextCursor c{95, 12};
    writeArm(c);
    c.x = 25;
    writeBuckling(c);
    writeSteelData(c);
}

}  // namespace

void Read_Me_Text() { fw::Show_Read_Me(writeReadMe); }

}  // namespace euler_member_picker
