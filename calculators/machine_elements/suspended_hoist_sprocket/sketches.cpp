/*
 * Draws the two pictures of the hanging drive and writes the Read Me page. Both sketches first
 * call place, which sets the drawing kit's shared scale and origin, and then add their parts in
 * order from back to front. Read_Me hands writeReadMe to the framework as a callback; that
 * function clears the page, writes the text and ends with the larger, labelled sketch. Figures and
 * coordinates are fixed here and do not follow the user's input.
 */
#include <string>

#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/text.h"
#include "isometric/isometric.h"
#include "suspended_hoist_sprocket.h"

namespace suspended_hoist_sprocket {

namespace {

using namespace isometric;

// These are globals that outlast the call. A sketch that skipped this would start from whatever
// scale, origin and angle the last drawing left.
void place(float ko, float xoo, float yoo) {
    drawing::Ko = ko, drawing::Xoo = xoo, drawing::Yoo = yoo, drawing::Aoo = 0;
}

// The drive as the maker's example lays it out: two hung chains with the
// load between them, a shaft to a geared motor on the right and the drive
// chain to it; back to front.
void exampleSketch() {
    // The coordinates depend on one another: the shaft of length 40 from 0 and the piece of length
    // 3 from -40 lead to -43, where the drive wheel, the reducer and its sprocket are set.
    // Changing the spacing of the two hung chains means moving all of these, the box and the
    // dimensions.
    place(1, 20, 130);
    gMaruBou(121, 0, 0, 0, 2, 3);
    gMaruBou(121, 0, -0.5f, 0, 10, 1);
    gMaruBou(121, 0, -0.5f, -80, 10, 1);
    gMaruBou(122, 0, 0, 0, 2, 40);
    gMaruBou(121, 0, -40.5f, 0, 10, 1);
    gMaruBou(121, 0, -40.5f, -80, 10, 1);
    gLever3D(2.9002f, 0, 0, 0, 270, 80, 5, 5);
    gBox(104.0001f, -7.5f, 0, -60, 5, 40, 5, 990, 990, 990);
    gLever3D(2.9002f, 0, -40, 0, 270, 80, 5, 5);
    gMaruBou(122, 0, -40, 0, 2, 3);
    gMaruBou(122, 0, -43, 0, 14, 1);
    gRED(2, 20, -43, 0, 8);
    gMaruBou(21, 20, -43, 0, 7.8f, 1);
    gLever3D(2.9002f, 0, -43, -0.5f, 0, 20, 7, 3.9f);
    drawing::Gi_Angle(7.0901f, 0, 0, -30, 43);
    drawing::Gi_Angle(7.0901f, 0, -80, -30, 40);
    drawing::gLeader(1.0001f, 3, 3, 5, "吊り下げ ｽﾌﾟﾛｹｯﾄ    ");
    drawing::gLeader(2.0001f, 56, -10, 12, "駆動側 ｽﾌﾟﾛｹｯﾄ   ");
    drawing::gLeader(4.0001f, 40, -25, 6, "負荷側   ");
}

// The maker's worked example told in this program's words, then its sketch.
void writeReadMe() {
    // Cleared first, so that writing the page again does not print over the earlier text.
    fw::Form_Read_Me.cls();
    fw::Moji_XY(3, 16, 8, -10, "このプログラムは、チェーンメーカーの 吊り下げ駆動 の 選定方法 にもとづいています。");
    fw::Moji_XY(0, 16, 13, 10, "下図の駆動部は、例題 の 両軸 の 減速機 に代えて 片軸 の 減速機 で 描いています。");
    fw::Moji_XY(0, 16, 18, 10,
                "このプログラムは RS ローラチェーン を 選びます。 例題 は 高強度 の チェーン での 選定です。");
    fw::Moji_XY(0, 16, 23, 10, "保守 の 時 に 高強度 の チェーン が 手に入らなくても 困らない ための 備え です。");
    fw::Moji_XY(0, 16, 30, 10,
                "例題 では GD^2 の 慣性比 R から 衝撃係数 を 求め、R = 0.2 の 値 0.23 を 使っています。");
    struct Line {
        float colour, x, y;
        const char* text;
    };
    // The notes under the worked example: far enough left that the longest
    // line ends before the frame line.
    constexpr float kNoteX = 82;
    // Fixed text from the worked example, not results of hangingDrive. The menu's sample comes to
    // 6510 kgf and a No. 140 hung chain, so these figures should not be expected to match it. The
    // two tensions in the last line differ by the two-strand factor: 4000 * 1.7 = 6800.
    static const Line kLines[] = {
        {0, 96, 36, "(1) 負荷 による                チェーン張力 = 3055 (kgf)"},
        {0, 96, 41, "(2) モータ による              チェーン張力 = 2338 (kgf)"},
        {0, 96, 46, "(3) モータ の 減速時間 による  チェーン張力 = 3176 (kgf)"},
        {0, 96, 51, "この 3つ から、"},
        {3, 96, 56, "    吊り下げ側 は No.120 、 駆動側 は No.100"},
        {0, 96, 61, "    の チェーン が 使えます。"},
        {0, 96, 66, "    例題 の 図 に 書かれている のは この 値 です。"},
        {0, 96, 74, "過負荷 で 拘束運転 する 場合 も 考えると、"},
        {0, 96, 79, "(4) 過負荷 の 拘束運転 による  チェーン張力 = 6266 (kgf)"},
        {3, 96, 84, "    吊り下げ側 は No.120 の 2列 、 駆動側 は No.120"},
        {0, 96, 89, "    が 選ばれています。"},
        {0, kNoteX, 97, "この 例 では、吊り下げ側 の チェーン が"},
        {0, kNoteX, 102, "1列 の No.120 から 2列 の No.120 に 変わりました。"},
        {0, kNoteX, 107, "ピッチ は どちらも No.120 の もの なので 問題 ありません。"},
        {0, kNoteX, 115, "1列 の No.140 に 変える 時 は、"},
        {0, kNoteX, 120, "歯数が同じ (例題では 14T) でも ワークの速度と所要動力が変わります。"},
        {0, kNoteX, 125, "負荷側 スプロケット の 歯数 も 見直して 下さい。"},
        {0, kNoteX, 133, "例題 の 数値 には 誤り が ある と 思われます。"},
        {0, kNoteX, 138, "駆動側 の 所要張力 は 1790 から 6266 に 増えています。"},
        {0, kNoteX, 143, "それなら 駆動側 は 1列 の No.120 では なく、2列 の No.120 です。"},
        {0, kNoteX, 148, "(許容張力 : 1列の No.120 は 4000 (kgf)、2列の No.120 は 6800 (kgf)。)"},
    };
    for (const Line& l : kLines) fw::Moji_XY(l.colour, l.x, l.y, 10, l.text);
    exampleSketch();
}

}  // namespace

// A smaller variant of exampleSketch without leaders, drawn with its own origin: the hung chains
// are 30 apart instead of 40 and their sprockets 50 apart in height instead of 80. It clears
// nothing itself. Here the shaft lengths 30 and 3 lead to -33, which the wheel, the reducer and
// the dimension share.
void startSketch() {
    place(1, 120, 170);
    gMaruBou(21, 0, 0, 0, 2, 3);
    gMaruBou(121, 0, 0, 0, 5, 1);
    gMaruBou(121, 0, 0, -50, 5, 1);
    gLever3D(2.9002f, 0, 0, 0, 270, 50, 2.5f, 2.5f);
    gMaruBou(122, 0, 0, 0, 2, 30);
    gMaruBou(121, 0, -30, 0, 5, 1);
    gMaruBou(121, 0, -30, -50, 5, 1);
    gBox(104.0001f, -5, 0, -20, 5, 30, 5, 990, 990, 990);
    gLever3D(2.9002f, 0, -30, 0, 270, 50, 2.5f, 2.5f);
    gMaruBou(122, 0, -30, 0, 2, 3);
    gMaruBou(122, 0, -33, 0, 7, 1);
    gRED(2.0091f, 20, -33, 0, 10);
    gMaruBou(121, 20, -33, 0, 5, 1);
    gLever3D(2.9002f, 0, -33, -0.5f, 0, 20, 3.5f, 2.5f);
    drawing::Gi_Angle(8.0901f, 0, 0, -30, 33);
    drawing::Gi_Angle(8.0901f, 0, -50, -30, 30);
}

void Read_Me() { fw::Show_Read_Me(writeReadMe); }

}  // namespace suspended_hoist_sprocket
