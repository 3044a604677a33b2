/*
 * Draws the read-me page as a run of text lines with one picture set among them. Read_Me_Beam
 * hands writeReadMe to the framework as a callback, and a single cursor carries the writing
 * position from one block to the next. The picture and its labels are placed from where the text
 * above them ended, so the order of the calls fixes the layout.
 */
#include "read_me_beam.h"

#include "drawing/kit.h"
#include "fw/read_me.h"
#include "fw/text.h"
#include "fw/text_lines.h"
#include "pictograms.h"

namespace flexure_case_workbench {
namespace {

// One line of running text: the extra step dy, then the text in black at size 10.
struct Line {
    float dy;
    const char* text;
};

void writeLines(fw::TextCursor& at, std::initializer_list<Line> lines) {
    for (const Line& l : lines) fw::Moji_Down(at, 0, l.dy, 10, l.text);
}

void writeReadMe() {
    fw::TextCursor at{16, 11};
    fw::Moji_XY(3, 16, 11, -10, "はり の たわみ,せん断力,曲げモ－メント,傾斜角,曲げ応力 を計算するプログラムです");
    writeLines(at,
               {{2, "集中荷重と分布荷重は 下向きがプラスです。上向きの時はマイナスでインプットして下さい。"},
                {2, "モ－メント荷重は 見出しの画の矢印の方向がプラスです。反対の時はマイナスでインプットして下さい。"},
                {2, "曲げモ－メントは 梁の上側が伸びる時がプラス,梁の上側が縮む時がマイナスです。"},
                {4, "工学便覧や材料力学の本には,はりに関する公式が記載されています。"},
                {1, "これらの公式を使って,電卓で計算をするには時間がかかります。"}});
    // The gap comes before the picture because the picture's height is taken from at.y. It is
    // subtracted since the cursor counts downward while model y runs upward.
    at.y += 2;
    // The picture of case 9 beside the worked example, whatever case is chosen.
    gMidasi_2(9, 25, 165 - at.y, 50);
    drawing::gMoji(0.0001f, 20, 168 - at.y, "W");
    drawing::gMoji(0.0001f, 78, 168 - at.y, "W");
    // The text now stands right of the picture, which spans x 25 to 75 with a label at 78, until
    // the margin returns to 16.
    at.x = 90;
    writeLines(at, {{2, "左図の はり で H=125 の チャンネル を使用し、"},
                    {1, "W  = 1000 (kg)"},
                    {0, "L  = 2000 (mm)"},
                    {0, "L1 =  200 (mm)"},
                    {2, "とした時  X = 300 (mm) における たわみ,せん断力,"},
                    {0, "曲げモ－メント,傾斜角,曲げ応力 を電卓で計算してみて下さい。"},
                    {2, "何秒掛かりましたか。思ったより時間かかったと思います。"},
                    {2, "この様な計算を 短時間で簡単に処理出来ます。"}});
    at.x = 16;
    fw::Moji_Down(at, -0.1f, 5, -10.5, "重ね合わせ");
    writeLines(at, {{2, "例えば,集中荷重だけでなく,はりの自重も考慮した計算をしたい時"},
                    {2, "先ず 集中荷重の計算をし,指定位置 X における結果を記録しておきます。"},
                    {1, "次に 分布荷重の計算をし,指定位置 X における結果を集中荷重の結果に加算します。"}});
    fw::Moji_Down(at, 1, 2, 10, "計算結果の左上の max の 値 を加算しない様に。");
}

}  // namespace

void Read_Me_Beam() { fw::Show_Read_Me(writeReadMe); }

}  // namespace flexure_case_workbench
