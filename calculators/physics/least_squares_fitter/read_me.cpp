// The read-me page: what the program is for, the bearing example, the
// limits of the log formulas, and where to report.
#include <string>

#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/text.h"
#include "least_squares_fitter.h"

namespace least_squares_fitter {

namespace {

struct Line {
    float colour, gap;
    double size;
    const char* text;
};

// clang-format off
const Line kLines[] = {
    {-1, 0, -10.5, "実験で得たデ－タや、本やカタログのデ－タを数式にしたい時に使用するプログラムです。"},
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
    {0, 3, -10, "このような時 Sampleの様に式にすると e = 0.494 * (Fr / Cor)^0.225　が求めれます。"},
    {0, 1, 10, "一度この様に式にしておけば、表にない Fr / Cor の値が求めれますし、寿命計算のプログラムも簡単です。"},
    {0, 5, 10, "Log式の時は数値が０やﾏｲﾅｽの時はLogがとれませんので今のところ式ができません。"},
    {0, 2, 10, "しかし温度に対する油の粘度の場合の時には温度に274をプラスしてインプットすればOKの時もあります。"},
    {0, 3, 10, "Sampleの中の接線力の時にグラフのXmaxを大きくとれば、短期間の実験で将来の予測の出来る時もあります。"},
    {0, 3, 10, "改良点や不具合に気付かれましたら、下記の連絡先までお知らせ下さい。"},
    {0, 1, 10, ""},
};
// clang-format on

}  // namespace

void Read_Me_Text() {
    fw::PubObj->cls();
    fw::Down_X = 20;
    fw::Down_Y = 10;
    for (const Line& l : kLines) fw::Moji_Down_Pub4(l.colour, l.gap, l.size, l.text);
    fw::Moji_XY(0, 16, 169, 9,
                "このプログラムの計算結果は参考値です。使用の結果生じた損害について、作成者は責任を負いません。");
    fw::Moji_XY(0, 16, 173.5, 9, "採用する数値は、実験や仕入先の最新のデ－タで確かめて下さい。");
    fw::Moji_XY(3, 16, 180, 10,
                "連絡先 : " + fw::Author_Lbl + " (このプログラムの作成者)   プログラム名 : " + fw::Pro_Name);
}

}  // namespace least_squares_fitter
