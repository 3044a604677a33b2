/*
 * Composes the explanation text of the size-series programs and draws it in the read-me view.
 * readMeLines chooses the wording for the one-point or the two-point program, and Read_Me_Text
 * writes the lines one below the other. Each line carries its own colour, gap and size, so the
 * layout is changed in the list and not in the drawing loop.
 */
#include "size_series/read_me.h"

#include "fw/read_me.h"
#include "fw/text_lines.h"

namespace size_series {

std::vector<ReadMeLine> readMeLines(bool twoPoints) {
    std::vector<ReadMeLine> lines{
        // Black bold: the writer's bold is a negative code. The first sentence
        // takes two lines: in one it would run past the frame line.
        {-.1f, 0, -10, "標準品の寸法の内 「強度計算で決まる寸法」、「他の部品で決まる寸法」以外に"},
        {-.1f, 0, -10, "決めなくてはならない寸法があります。"},
        {0, 2, 10, "寸法 X が X1 の時　寸法 Y が Y1 にして"},
    };
    // The condition decides how many given points the text speaks of: X1 and X2, or X1 alone.
    if (twoPoints) {
        lines.push_back({0, 1, 10, "寸法 X が X2 の時　寸法 Y が Y2 にしたい時"});
        lines.push_back({0, 1, 10, "寸法 X が X1,X2 以外の時の寸法を求めるプログラムです。"});
    } else {
        lines.push_back({0, 1, 10, "寸法 X が X1 以外の時の寸法を求めるプログラムです。"});
    }
    const ReadMeLine example[] = {
        {0, 5, 10, "世の中には"},
        {0, 1, 10, "寸法 X が 100～ 200 の時は 寸法 Y = 10"},
        {0, 0, 10, "寸法 X が 200～ 500 の時は 寸法 Y = 20"},
        {0, 0, 10, "寸法 X が 500～1000 の時は 寸法 Y = 30"},
        {0, 1, 10, "と云う決め方もあります。"},
        {0, 3, 10, "この場合　X が 200 の時は Y =10 で、 X が 201 の時は Y = 20です。"},
        {0, 1, 10, "たった X が 1 大きくなっただけで Y は とたんに 10 大きくなります。"},
        {0, 1, 10, "こんな時、このプログラムを利用して、もっともらしい数値を決めて下さい。"},
    };
    // The example of a stepped rule is the same for both programs, so it is added between the two
    // differing parts.
    lines.insert(lines.end(), std::begin(example), std::end(example));
    const std::string back = "この画面のメニュウバ－の「<---戻る」をクリックして、前の画面にもどし、";
    const std::string tryIt = "その画面のメニュウバ－の「Sample」または「Sample 2」をクリックしてお試し下さい。";
    // Both endings tell how to get back and try a sample; the one-point text first points to the
    // program for two points.
    if (twoPoints) {
        lines.push_back({1, 3, 10, back});
        lines.push_back({1, 1, 10, tryIt});
    } else {
        lines.push_back({3, 5, -10, "寸法 X が X1 の時　寸法 Y が Y1 にして,"});
        lines.push_back({3, 1, -10,
                         "寸法 X が X2 の時　寸法 Y が Y2 にするプログラムは、「anchor_pair_sizing」のプログラムを"
                         "ご使用下さい。"});
        lines.push_back({1, 5, -10, back});
        lines.push_back({1, 1, -10, tryIt});
    }
    return lines;
}

void Read_Me_Text(bool twoPoints) {
    // The flag is captured by value, so the drawing does not depend on this call's variables. The
    // cursor is created inside, so each run starts at the same place.
    fw::Show_Read_Me([twoPoints] {
        fw::TextCursor cursor{20, 15};
        for (const ReadMeLine& l : readMeLines(twoPoints))
            fw::lineDown(cursor, fw::kMojiDown4, l.colour, l.gap, l.size, l.text);
    });
}

}  // namespace size_series
