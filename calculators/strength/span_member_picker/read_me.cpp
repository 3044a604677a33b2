/*
 * Writes the read-me page from a fixed table of text lines. Read_Me walks the table from top to
 * bottom and passes one cursor along, so the place of a line depends on the gaps of the lines
 * before it.
 */
#include "fw/text_lines.h"
#include "span_member_picker.h"

namespace span_member_picker {
namespace {

// One row of the page. The two headings carry colour -1 and size -10.5, the body lines colour 0
// and size 10.5.
struct Line {
    float colour;
    float gap;
    double size;
    const char* text;
};

// clang-format off
constexpr Line kLines[] = {
    {-1, 0, -10.5, "仕様を満足する最も安い材料の選定。"},
    {0, 3, 10.5, "機械の設計では 時間が無いので強度計算を省略したり、古い図面を流用したりする事が 良くあります。"},
    {0, 4, 10.5, "しかし 何時も作っている部品で 今まで壊れた事がないから 正しい、とは言えません。"},
    {0, 2, 10.5, "一つ小さいｻｲｽﾞにすると 応力が 140 を超える、或いは 撓みが 8 mm を超える、と言える事が大切です。"},
    {0, 4, 10.5, "見積りが予算に合わない時は、"},
    {0, 2, 10.5, "選んだ材料が 仕様を満足する最も安い材料か どうかを 確かめて下さい。"},
    {0, 4, 10.5, "材料代は質量に比例し，製缶代も難易度にも依りますが質量に比例します。"},
    {0, 2, 10.5, "ちょっと考えると面積に比例しそうなメッキ代や塗装代も質量に比例します。"},
    {0, 4, 10.5, "熱処理代も Ton 幾ら ですし、一部の業者では機械加工や据付費も質量に比例すると言われています。"},
    {0, 2, 10.5, "回転したり往復したりする部品では、加速と定速運転に必要な動力も 重量に比例し、"},
    {0, 2, 10.5, "ﾓ-ﾀ, ﾌﾞﾚ-ｷ, 制御機器 も 大きくなります。"},
    {0, 4, 10.5, "このﾌﾟﾛｸﾞﾗﾑは 重量が軽く 最も安い材料を、"},
    {0, 2, 10.5, "便覧も電卓も使わずに 数秒で選びます。"},
    {0, 2, 10.5, "心配だからと言って 唯 大きめのｻｲｽﾞを選ぶ事は 止めましょう。"},
    {0, 2, 10.5, "誰が見ても 文句の付けようのない"},
    {0, 2, 10.5, "設計をして下さい。"},
    {-1, 6, -10.5, "材料のデ－タ"},
    {0, 2, 10.5, "このプログラムに組み込まれている鋼材の寸法と単価は　ある中堅の鋼材販業者の常備材です。"},
    {0, 2, 10.5, "従って皆さんが必ずしも入手し易く安価な材料とは限りません。"},
};
// clang-format on

// Moji_Line: each line 3.75 mm and its gap (at least 1) below the last,
// written 4 mm left of and above the running position.
constexpr fw::LineStep kReadMeLine{.leastGap = 1, .offsetX = -4, .offsetY = -4};

}  // namespace

void Read_Me() {
    // A fresh cursor on each call starts the page at the top again. A gap of 4 steps 7.75 mm down,
    // while the first row's gap of 0 counts as 1 and steps 4.75 mm.
    fw::TextCursor cursor{25, 12};
    for (const Line& line : kLines) fw::lineDown(cursor, kReadMeLine, line.colour, line.gap, line.size, line.text);
}

}  // namespace span_member_picker
