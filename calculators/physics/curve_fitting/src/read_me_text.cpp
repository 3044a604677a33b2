/*
 * Writes the explanatory page from fixed tables of lines mixed with sentences built at run time.
 * writeFittingReadMe sets the shared start position first, then sends the lines in reading order
 * through one downward text writer, so reordering the calls reorders the page. The caller's page
 * data decides whether samples are mentioned and whether a closing report is added.
 */
#include "curve_fitting/read_me_text.h"

#include <string>

#include "fw/state.h"
#include "fw/text.h"

namespace curve_fitting {
namespace {

// One line of the page: colour code, extra gap (mm), size, text.
struct Line {
    float colour;
    float gap;
    double size;
    const char* text;
};

// clang-format off
constexpr Line kExampleLines[] = {
    {0, 2, 10, "最小二乗法を使って数値解析をしています"},
    {0, 3, 10, "例えば　ボ－ルベアリングの動等価ラジアル荷重を計算するeの値ですカタログでは下記様に記載されています。"},
    {0, 1, 10, "　　　Fa / Cor = 0.01 の時 e = 0.18       Fa = スラスト荷重    Cor = ベアリングﾞ基本静定格荷重"},
    {0, 0, 10, "　　　Fa / Cor = 0.02 の時 e = 0.2 "},
    {0, 0, 10, "　　　Fa / Cor = 0.04 の時 e = 0.24 "},
    {0, 0, 10, "　　　Fa / Cor = 0.07 の時 e = 0.27 "},
    {0, 0, 10, "　　　Fa / Cor = 0.1  の時 e = 0.29 "},
    {0, 0, 10, "　　　Fa / Cor = 0.15 の時 e = 0.32 "},
    {0, 0, 10, "　　　Fa / Cor = 0.2  の時 e = 0.35 "},
    {0, 0, 10, "　　　Fa / Cor = 0.3  の時 e = 0.38 "},
    {0, 3, 10, "     Fa / Corがずばり上記の値になる事はまずありません。"},
};
// Kept apart from kExampleLines because the formula sentence, whose wording depends on hasSamples,
// is written between the two tables.
constexpr Line kLogLimitLines[] = {
    {0, 1, 10, "一度この様に式にしておけば、表にない Fr / Cor の値が求めれますし、寿命計算のプログラムも簡単です。"},
    {0, 5, 10, "Log式の時は数値が０やﾏｲﾅｽの時はLogがとれませんので今のところ式ができません。"},
    {0, 2, 10, "しかし温度に対する油の粘度の場合の時には温度に274をプラスしてインプットすればOKの時もあります。"},
};
// clang-format on

void write(const Line& l) { fw::Moji_Down_Pub4(l.colour, l.gap, l.size, l.text); }

}  // namespace

void writeFittingReadMe(const FittingReadMe& page) {
    fw::Down_X = page.x;
    fw::Down_Y = page.top;
    fw::Moji_Down_Pub4(page.headingColour, 0, -10.5,
                       "実験で得たデ－タや、本やカタログのデ－タを数式にしたい時に使用するプログラムです。");
    for (const Line& l : kExampleLines) write(l);
    // Pages without samples get the same sentence minus the reference to them.
    const std::string sample = page.hasSamples ? "Sampleの様に" : "";
    fw::Moji_Down_Pub4(0, 3, -10, "このような時 " + sample + "式にすると e = 0.494 * (Fr / Cor)^0.225　が求めれます。");
    for (const Line& l : kLogLimitLines) write(l);
    const std::string tangential = page.hasSamples ? "Sampleの中の接線力の時に" : "";
    fw::Moji_Down_Pub4(0, 3, 10,
                       tangential + "グラフのXmaxを大きくとれば、短期間の実験で将来の予測の出来る時もあります。");
    // A null report leaves out both its line and the blank one after it.
    if (page.report) {
        fw::Moji_Down_Pub4(0, 3, 10, page.report);
        fw::Moji_Down_Pub4(0, 1, 10, "");
    }
}

}  // namespace curve_fitting
