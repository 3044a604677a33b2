/*
 * Carries out the main window's menu choices and fills the service-factor table and the read-me
 * text. Each choice first makes Form1 the current page and resets what an earlier choice left,
 * then branches. The sample choice works through the same controls a user would, so the option
 * clicks start the calculation. The service-factor page makes Form2 current and leaves it so until
 * another routine changes it.
 */
#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/form2.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/pen.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/table_printer_titled.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "pinion_reducer_match.h"

namespace pinion_reducer_match {

namespace {

namespace names = fw::names;

// The text rows are filled before any option is set, because the option clicks calculate from what
// the rows hold.
void sample() {
    win.sample = true;
    for (int i = 1; i <= 4; ++i)
        if (pm::Control* b = Form1.find(names::txtInp, i)) {
            // Drops the first three characters of the formatted default and keeps at most ten; a
            // text of three or fewer goes in whole.
            const std::string t = fw::Str_Keta8(fw::Inp_Def(i));
            b->setText(t.size() > 3 ? t.substr(3, 10) : t);
        }
    // Setting an option runs its click, as a user's would; the last one
    // that changes calculates. Options already set raise nothing.
    const int16_t before = fw::nCALC;
    for (auto [name, index] : {std::pair{"optHz", 60}, {"optGendouki", 1}, {"optHidouki", 2}})
        if (pm::Control* o = Form1.find(name, index)) o->setValue(1);
    // An unchanged nCALC means that no click calculated, for instance when the sample is chosen
    // twice, so the calculation is started directly.
    if (fw::nCALC == before) kF_Set();
}

// 印刷 without the 作図 button on the page.
void print() {
    pm::Control* draw = Form1.find("cmdDraw");
    // False for a missing button as well as a hidden one, so printing never reveals a button that
    // was hidden before.
    const bool was = draw && draw->visible();
    if (draw) draw->setVisible(false);
    fw::Printer_Print();
    if (draw) draw->setVisible(was);
}

}  // namespace

void menu(int n) {
    fw::PubObj = &Form1;
    fw::Sousa_Hide_5();
    if (pm::Control* ref = Form1.find(names::fraRef)) ref->setVisible(false);
    // Only the sample choice keeps the flag; even opening the guidance clears it.
    if (n != 2) win.sample = false;
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1:
            Re_Input();
            Form1.cls();
            break;
        case 2: sample(); break;
        case 3: Fuka_Keisuu_Page(); break;
        case 4: Read_Me_Page(); break;
        case 5: print(); break;
        case 6: fw::endProgram();
        default: break;
    }
}

void Fuka_Keisuu_Page() {
    fw::PubObj = &fw::Form2;
    fw::Form2.show();
    fw::Form2.cls();
    if (pm::Control* c = fw::Form2.find(names::fraWait)) c->setVisible(false);
    if (pm::Control* c = fw::Form2.find(names::cmdPause)) c->setVisible(false);
    const char* const titles[] = {"均一負荷 (ﾓｰﾀ ﾀｰﾋﾞﾝ 油圧ﾓｰﾀ)", "軽度の衝撃　 (多気筒ｴﾝｼﾞﾝ)  ",
                                  "中程度の衝撃 (単気筒ｴﾝｼﾞﾝ)  "};
    const char* const heads[] = {"原動機からの衝撃", "均一負荷", "中程度の衝撃", "激しい衝撃"};
    for (int j = 0; j <= 3; ++j) fw::Head_Txt(1, j) = heads[j];
    // Rows are driver classes and columns driven classes, so row 2, column 1 shows 1.25. The index
    // r also serves Col_Keta, which works because the table is three by three.
    for (int r = 1; r <= 3; ++r) {
        fw::O_Txt(r, 0) = titles[r - 1];
        for (int j = 1; j <= 3; ++j) fw::O_(r, j) = serviceFactor(r, j);
        fw::Col_Keta(r) = 2;
    }
    constexpr float x = 20, top = 20;
    fw::Moji_XY(3, 93, 18, 10, "被動機械からの衝撃");
    fw::PrintiL_V(x, top, 10, 0, 1, -1, 3, 3, 28, 14);
    fw::Moji_XY(1, x, top - 9, -11, "負荷係数");
    // The extra heading band sits on top of the table: a line at y 15 and three uprights from 15
    // to 20, placed by the table's own column positions.
    const float right = fw::Col_X(4);
    fw::LineX(.333f, x, top - 5, right);
    for (float at : {fw::Col_X(0), fw::Col_X(1), right}) fw::LineY(.333f, at, top - 5, top);
}

void Read_Me_Page() {
    fw::Show_Read_Me([] {
        struct Line {
            float colour, x, y;
            double size;
            const char* text;
        };
        // Fields are colour, x, y, size and text. The sentence at y 40 is split into three pieces
        // to colour its middle, so changing one piece's length means moving the x of the next.
        static const Line kLines[] = {
            {1, 10, 20, 10, "ﾒｰｶｰ ヘリカルギア の 選定 の ソフト です。"},
            {0, 10, 25, 10,
             "肌焼鋼のSCM415を全面浸炭焼入れをし、硬度をHRC60～63にするには高度の技術と管理が必要になります。"},
            {0, 10, 30, 10, "歯車専門の技術を持っていない企業が、安心して使用出来る歯車を作ることは困難です。"},
            {0, 10, 35, 10,
             "ローラチェーンもや歯車も、使用場所によっては、それらの破損が人の生命やラインスットプに係わる重要部品です"
             "。"},
            {0, 10, 40, 10, "私は　ﾒｰｶｰ さんの "},
            {1, 48, 40, 10, "全面浸炭焼入れの歯車"},
            {0, 86, 40, 10, "の使用をお奨めします。"},
            {1, 10, 55, 11, "歯車の強度計算式 を どう使うか (このソフトの考え方)"},
            {0, 10, 60, 10, "歯の曲げ強さや歯面の強さの式は、多くの試験結果をまとめた 目安 です。"},
            {0, 10, 65, 10, "式が与えるのは、決められた材料・熱処理・精度・潤滑で作った歯車 の 許容値 です。"},
            {0, 10, 70, 10, "その前提が一つでも違えば、計算上の余裕は そのまま 実際の余裕 にはなりません。"},
            {0, 10, 75, 10, "ですから、式の結果 を 小数点以下まで 信じて 歯車を削り出すのは 危険です。"},
            {0, 10, 80, 10, "負荷係数 は、原動機と被動機械の 衝撃 を 経験から 見込んだ 倍率 です。"},
            {0, 10, 85, 10, "衝撃の程度 が はっきりしない時は、一段 厳しい方 の 負荷係数 を 選んで下さい。"},
            {0, 10, 90, 10, "ﾒｰｶｰ の ｶﾀﾛｸﾞ ﾄﾙｸ は、その ﾒｰｶｰ が 製造条件 を 管理して 保証する 値 です。"},
            {0, 10, 95, 10, "自社で 同じ寸法の歯車 を 作っても、同じ ﾄﾙｸ を 伝えられる とは 限りません。"},
            {0, 10, 100, 10, "計算は 歯車を 選ぶ 道具 であり、実機の 確認 に 代わるもの では ありません。"},
            {0, 10, 105, 10, "初めての 使い方 では、試運転 で 音・温度・歯当たり を 必ず 確かめて下さい。"},
            {0, 10, 110, 10, "結果 が 許容値 に 近い 時は、一つ 大きい ﾓｼﾞｭｰﾙ や 歯数 も 比べて下さい。"},
            {0, 10, 115, 10, "式 と ｶﾀﾛｸﾞ と 経験 を 合わせて 判断する の が、歯車の 強度計算 の 使い方 です。"},
            {3, 10, 122, 10, "私は「適正な考え」と思います。"},
        };
        for (const Line& l : kLines) fw::Moji_XY(l.colour, l.x, l.y, l.size, l.text);
    });
}

}  // namespace pinion_reducer_match
