/*
 * Runs the menu commands: guidance on or off, clear, sample, read-me page, print and exit. The
 * sample and the read-me page share one path: Inp_Clear empties the list, loadExample turns the
 * text rows of kExample into table rows, and Calc works on them. The read-me page then draws that
 * same example beside its text. Text lines go through the shared cursor Moji, whose position is
 * set before a block and carried from one line to the next.
 */
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "fw/control_names.h"
#include "fw/fixed_fields.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/rounding.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "lever_drawings/lever_drawings.h"
#include "svc/services.h"
#include "swivel_inertia/materials.h"
#include "turntable_mass_layout.h"

namespace turntable_mass_layout {

// Shared by every Moji_Down_M4 call, so whoever starts a new column of text has to set x and y
// first.
fw::TextCursor Moji;

namespace {

namespace names = fw::names;

// A glass-transfer unit: a plate, nine suction pads of unknown material
// (2.5 kg each) and five rectangular pipes. Fields: section 1/1, count 3/1,
// specific gravity 5/4, axis 10/1, X 12/4, Y 17/4, angle 22/5, dimensions
// 28/6, 35/6, 42/6, length 49/6, mass of one piece 56/5.
// clang-format off
const char* const kExample[] = {
    "3 1  2.7 X  700  700     0    4.5   1000          1200",
    "1 1      Z  250  300     0    120                   50   2.5",
    "1 1      Z  250  700     0    120                   50   2.5",
    "1 1      Z  250 1100     0    120                   50   2.5",
    "1 1      Z  700  300     0    120                   50   2.5",
    "1 1      Z  700  700     0    120                   50   2.5",
    "1 1      Z  700 1100     0    120                   50   2.5",
    "1 1      Z 1150  300     0    120                   50   2.5",
    "1 1      Z 1150  700     0    120                   50   2.5",
    "1 1      Z 1150 1100     0    120                   50   2.5",
    "4 1 7.85 X  700  300     0    100     40    4.5    940",
    "4 1 7.85 X  700  700     0    100     40    4.5    940",
    "4 1 7.85 X  700 1100     0    100     40    4.5    940",
    "4 1 7.85 X  700  700    90    100     60    4.5    900",
    "4 1 7.85 X  350  350    45    100     80    4.5   1100",
};
// clang-format on
constexpr fw::TextField kFields[] = {{0, 1, 1},  {1, 3, 1},  {2, 5, 4},  {4, 12, 4},  {5, 17, 4}, {6, 22, 5},
                                     {7, 28, 6}, {8, 35, 6}, {9, 42, 6}, {10, 49, 6}, {11, 56, 5}};

void sample() {
    Inp_Clear();
    // Hidden after Inp_Clear, because that call ends by asking for the material guidance, which
    // has no use once the example is loaded.
    if (pm::Control* r = Form1.find(names::fraRef)) r->setVisible(false);
    loadExample(2.5f);
    Calc();
}

// The example drawn on Form1 with the crank drive that slews it.
// The example on the current page (the read-me page: its text describes
// "the figure on the left", so the figure stands beside it).
void exampleFigure() {
    drawing::Ko = 20;
    drawing::Xoo = 600;
    drawing::Yoo = 1760;
    drawing::Aoo = 0;
    Draw_Parts();
    // Read after Draw_Parts, so the circles use the scale in force once the parts are drawn. At 20
    // the factors 3, 1 and 28 give 60, 20 and 560.
    const float Ko = drawing::Ko;
    drawing::Gc(1.0001f, 0, 0, 3 * Ko, 0, 360);
    drawing::Gc(1.9002f, 0, 0, Ko, 0, 360);
    drawing::Gc(4.9001f, 0, 0, 28 * Ko, 45, 90);
    drawing::gLeader_R(2, 0, 0, 1, 5, "旋回中心    ");
    // The three levers join by shared coordinates: the first ends at (240, -240), the second runs
    // from (240, -600) to (240, -840), and the third links (240, -840) back to (240, -240). Moving
    // a joint means changing both calls that name it. The full circle of radius 240 about (240,
    // -600) passes through the lower joint.
    lever_drawings::gLever10(-0.0001f, 0, 0, 50, 240, -240, 33.3f);
    lever_drawings::gLever10(-0.9001f, 240, -600, 50, 240, -840, 33.3f);
    drawing::Gc(-1.9001f, 240, -600, 240, 0, 360);
    drawing::Gc(4.9001f, 240, -600, 300, 165, 30);
    lever_drawings::gLever10(-0.0091f, 240, -840, 20, 240, -240, 20);
}

struct Block {
    float x;
    std::vector<std::pair<float, std::string>> lines;  // gap before, text
};

void explanation() {
    // A fixed result of about 0.109, shown as roughly 10.9 percent. The 89 percent in the text
    // below is its complement and is written out by hand, so a change to the example has to update
    // both.
    const std::string share = fw::trimSpaces(fw::NumTextSigned(fw::CSng(100 * fw::Pround_Sig(0.1091749548742887, 3))));
    const Block blocks[] = {
        {20,
         {{2, "慣性ﾓ-ﾒﾝﾄ の 大きさ は、見ただけでは 誰にも 判断できません。"},
          {1, "転がり軸受け で 支えた 旋回台 は ごく小さな力 で 動きます。"},
          {1, "ゆっくり 旋回させる時 は ｴｱｰｼﾘﾝﾀﾞｰ でも 間に合いますが、"},
          {1, "速く 旋回させる時 は 慣性ﾓ-ﾒﾝﾄ を 計算して、"},
          {1, "駆動装置 を 決めて下さい。"}}},
        {105,
         {{6, "左の図 は ｸﾗﾝｸ 運動 で 旋回させる ｶﾞﾗｽ の 移載装置 です。"},
          {1, "ｸﾗﾝｸ 運動 は 加速 と 減速 が 滑らか です。"},
          {1, "ｶﾞﾗｽ は 吸着ﾊﾟｯﾄ だけで 保持しているので、"},
          {3, "衝撃 を 与えては いけません。"},
          {1, "旋回部 は 板、吸着ﾊﾟｯﾄ、矩形ﾊﾟｲﾌﾟ で できています。"},
          {3, "ﾒﾆｭ-ﾊﾞ- の Sample を ｸﾘｯｸ すると"},
          {1, "この 装置 の 慣性ﾓ-ﾒﾝﾄ を 計算します。"},
          {1, "吸着ﾊﾟｯﾄ は 材質 不明 として、"},
          {3, "1個 の 質量 を 入力しています。"},
          {1, "計算 の後 作図 を ｸﾘｯｸ すると 配置図 が 出ます。"}}},
        {65,
         {{3, "旋回軸に換算したワ－クの慣性ﾓ-ﾒﾝﾄは全体の" + share + "％です。"},
          {1, "必要な動力 の 約89％ は 装置自身 を 旋回させるため に 使われます。"},
          {1, "装置 が 重いと、大きな ﾓｰﾀｰ と 制御装置 が 必要になり、"},
          {1, "電気代 も 高くなります。"},
          {2, "部材の応力は許容値に近く、撓みの制限も必要以上に小さくしないで下さい。"},
          {3, "ｸﾗﾝｸ ｱｰﾑ は 等角速度 で 回るので、旋回速度 は ほぼ 正弦曲線 に なります。"},
          {1, "ﾓｰﾀｰ 動力"},
          {3, "P = T ／ (974＊機械効率)          (kW)"},
          {1, "ﾄﾙｸ"},
          {1, "T = (GD^2)／375＊(dn／dt)         (kgf*m)"},
          {1, "dn : dt (分) の間 の 回転速度 (rpm) の 変化"},
          {1, "機械効率 : 減速機 などの 効率"}}},
    };
    // Set once, so the blocks follow one another down the page; only x starts afresh, at 20, 105
    // and 65.
    Moji.y = 10;
    for (const Block& b : blocks) {
        Moji.x = b.x;
        for (const auto& [gap, text] : b.lines) Moji_Down_M4(0, gap, 10, text);
    }
}

void print() {
    // appendPart shows this button when a part is added, so its being visible is taken to mean
    // that the list has not been calculated yet.
    pm::Control* calc = Form1.find(names::cmdCalc);
    if (calc && calc->visible()) {
        svc::services().msgBox("計算が実行されていません\r\r計算を実行して下さい", svc::kOkOnly, "未計算");
        return;
    }
    // The rows and picture lines out of the printout; back as they were.
    bool rowShown[10] = {};
    for (int i = 0; i <= 9; ++i) {
        pm::Control* b = Form1.find(names::txtInp_E, i);
        // The text box speaks for its whole row: caption and unit are put back with the visibility
        // the box had. It has to be noted before the loop below hides all three.
        rowShown[i] = b && b->visible();
        for (const char* name : {"txmInp_E", "txtInp_E", "txdInp_E"})
            if (pm::Control* c = Form1.find(name, i)) c->setVisible(false);
    }
    if (pm::Control* d = Form1.find(names::cmdDraw)) d->setVisible(false);
    showPictureLines(false);
    fw::Printer_Print();
    for (int i = 0; i <= 9; ++i)
        for (const char* name : {"txmInp_E", "txtInp_E", "txdInp_E"})
            if (pm::Control* c = Form1.find(name, i)) c->setVisible(rowShown[i]);
    showPictureLines(true);
    if (pm::Control* d = Form1.find(names::cmdDraw)) d->setVisible(true);
}

}  // namespace

// Appends after the parts already listed and stops at kMaxParts, so callers wanting the example
// alone run Inp_Clear first, as both callers here do.
void loadExample(float padMass) {
    for (const std::string_view row : kExample) {
        if (Parts >= swivel_inertia::kMaxParts) break;
        const int n = ++Parts;
        for (int c = 0; c <= 14; ++c) {
            fw::E_(n, c) = 0;
            fw::E_Txt(n, c).clear();
        }
        fw::storeFields(fw::E_, n, row, kFields);
        fw::E_Txt(n, 0) = sectionName(static_cast<int>(fw::E_(n, 0)));
        // The axis is a letter and goes to the text table, which is why kFields has no entry for
        // column 3.
        fw::E_Txt(n, 3) = std::string(fw::fieldText(row, 10, 1));
        // Only rows that give a piece mass are changed, which are the nine pads; plate and pipes
        // leave the field blank. With 2.5 the pads add up to 22.5 kg, with 8.5 to 76.5 kg.
        if (fw::E_(n, 11) > 0) fw::E_(n, 11) = padMass;
    }
}

void Moji_Down_M4(float Cz, float gap, double size, const std::string& text) {
    fw::lineDown(Moji, fw::kMojiDownM4, Cz, gap, size, text);
}

void Read_Me_Text() {
    // The example is loaded and calculated before the page opens, because exampleFigure takes no
    // data of its own and draws what is in the shared state.
    Inp_Clear();
    loadExample(8.5f);
    Calc();
    // The example's table stays on the main window, clear of the guide box.
    if (pm::Control* r = Form1.find(names::fraRef)) r->setVisible(false);
    fw::Show_Read_Me([] {
        fw::PubObj->cls();
        exampleFigure();
        fw::Moji_XY(0, 20, 8, 10, "(ｱﾌﾟﾘｹ-ｼｮﾝ名)");
        fw::Moji_XY(-3, 46, 8, 12, fw::Pro_Name);
        fw::Moji_XY(0, 115, 8, 10, "画面の領域は、1024 X 768 ピクセル を使用して下さい");
        explanation();
    });
}

void menu(int n) {
    // Drawing goes to whatever PubObj points at, so each command starts by aiming it at the main
    // window.
    fw::PubObj = &Form1;
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1: Inp_Clear(); break;
        case 2: sample(); break;
        case 3: Read_Me_Text(); break;
        case 4: print(); break;
        // Every number other than 0 to 4 ends the program, so a new menu item needs its own case.
        default: fw::endProgram();
    }
}

}  // namespace turntable_mass_layout
