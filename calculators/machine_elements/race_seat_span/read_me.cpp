/*
 * Writes the explanatory page on replacing self-aligning roller bearings with deep-groove ball
 * bearings: a sketch, a bold heading, then the lines of kLines in order.
 */
#include "fw/read_me.h"
#include "drawing/kit_state.h"
#include "fw/text_lines.h"
#include "race_seat_span.h"

namespace race_seat_span {

namespace {

struct Line {
    // Both go straight to fw::Moji_Down: the text colour and the advance for that line, larger
    // where a new paragraph begins.
    float colour, step;
    const char* text;
};

// clang-format off
constexpr Line kLines[] = {
    {0, 1, "軸のたわみ、軸およびハウジングの加工精度、取付誤差などによって、軸受の内輪と外輪とは"},
    {0, 1, "多少の傾きを生じることがあります｡この傾斜が大きい場合は､自動調心玉軸受､自動調心ころ軸受"},
    {0, 1, "又は転がり軸受ユニットなど調心性のある軸受を使用します｡"},
    {1, 3, "深溝玉軸受の許容傾斜度は 1/1000～1/300です。"},
    {0, 2, "製缶物の傾斜度はこの範囲を超える恐れのある時は自動調心ころ軸受を採用したくなります。"},
    {0, 1, "しかし自動調心ころ軸受は深溝玉軸受に比較して非常に高価です。"},
    {0, 1, "組み付け時に封入したｸﾞﾘ-ｽの流出防止と防塵ためのｼ-ﾙも必要になります。"},
    {0, 1, "ZZまたはLL付きの深溝玉軸受は，安価で組み付けも簡単です。"},
    {0, 3, "回転数が低いシザ－リフトのような時は、下図の様に外輪幅の一部で負荷を受けると深溝玉軸受に"},
    {0, 1, "に換える事も可能です。"},
    {0, 1, "量産品の時は一度検討してみて下さい。"},
    {0, 1, "耐久試験で確認後採用してください。"},
    {0, 3, "許容傾斜度は 1/1000～1/300ですがこれは軸受のﾗｼﾞｱﾙ隙間に関係します。指示しないと普通隙間の物が入荷します。"},
    {0, 1, "入手可能な範囲で出来るだけ隙間の大きい物を指定して下さい。"},
    {0, 2, "なお ﾊｳｼﾞﾝｸﾞ径をすこし大きめにするのを忘れ無い様に。"},
};
// clang-format on

void writeReadMe() {
    // Ko is shared with the main window's drawing, which also uses 2.2, so the scale is set here.
    drawing::Ko = 1;
    // Must come before the text, because Draw_Seat clears the current page first.
    Draw_Seat(50, 50);
    fw::TextCursor at{16, 8};
    // Bold black: a negative colour code below 1.
    fw::Moji_Down(at, -.1f, 1, 10.5, "自動調心ころ軸受の代わりに単列ボ－ルベアリングを検討してみて下さい。");
    for (const Line& l : kLines) fw::Moji_Down(at, l.colour, l.step, 10, l.text);
}

}  // namespace

void Read_Me_Bh() { fw::Show_Read_Me(writeReadMe); }

}  // namespace race_seat_span
