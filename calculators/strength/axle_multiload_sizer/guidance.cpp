/*
 * Supplies the guidance text that goes with the current step of the input. Sousa hands a key to
 * the framework together with a table, and the matching entry fills the guide lines and, for some
 * rows, the reference lines. Keys for boxes end in the box number, which the entry's function cuts
 * off to choose its text. The texts read live state, namely the total length, the load kind and
 * the captions on the window, so that state must be set before Sousa is called.
 */
#include <string>

#include "axle_multiload_sizer.h"
#include "fw/convert.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "shaft_selection.h"

namespace axle_multiload_sizer {
namespace {

const std::string kClick = " を ｸﾘｯｸして下さい";

// Rows 6 and 9: a fiftieth of a percent of the length when no limit is known.
void lengthFractionLines(const std::string& lead, fw::GuideLines& g) {
    // With segments of 100, 2000 and 200 mm, U15 is 2300 and the proposed limit is 2300 / 500 =
    // 4.6 mm. Before the lengths are entered U15 is 0, and so is the proposal.
    const std::string t = "梁全長の 1/500 =" + fw::NumTextSigned(fw::Pround_Sig(U15 / 500, 2));
    fw::Ref_Txt(1) = lead + t + " を参考にして下さい";
    fw::Ref_Txt(2) = t;
    g(3) = "数値を入れずに Enter を ｸﾘｯｸ すると " + t + " が 入力 されます";
}

void inputRow(const std::string& key, fw::GuideLines& g) {
    // The number follows the six letters of "txtInp", so "txtInp7" gives 7.
    const int i = static_cast<int>(fw::Val(key.substr(6)));
    g(1) = fw::enterRowLine(Form1, i);
    const auto defaultLine = [&g](const std::string& value) {
        g(3) = "数値を入れずに Enter を ｸﾘｯｸ すると " + value + " が 入力 されます";
    };
    defaultLine(fw::NumText(fw::Inp_Def(i)));
    switch (i) {
        case 1:
        case 3:
        case 4: g(2) = "0 でも　OK   数値を入れずに Enter を ｸﾘｯｸ すると 0 が 入力 されます"; break;
        case 5:
            fw::Ref_Txt(1) = "応力max は 140(N/mm^2) が 普通";
            fw::Ref_Txt(2) = "最大でも　160(N/mm^2)";
            fw::Ref_Txt(3) = "140";
            defaultLine("140");
            break;
        case 6: lengthFractionLines("許容中央撓み が不明の時は ", g); break;
        case 7:
            fw::Ref_Txt(1) = "軸の許容捻れ角の目安";
            fw::Ref_Txt(2) = "工作機械の駆動軸の様に 軸の振動が問題になる時は 0.25 (deg/m) がよい";
            fw::Ref_Txt(3) = "一般の伝導軸                           の時は 2～3 (deg/m) でよい";
            fw::Ref_Txt(4) = "2";
            defaultLine("2");
            break;
        case 8:
            g(2) = "撓みと傾斜角を求めたい位置 = 0(左端)";
            defaultLine("撓みと傾斜角を求めたい位置 = 0(左端)");
            break;
        case 9: lengthFractionLines("指定位置の 許容撓み が不明の時は ", g); break;
        case 10:
            fw::Ref_Txt(1) = "指定位置の傾斜角 は 単位が rad です";
            fw::Ref_Txt(2) = "0.01";
            defaultLine("0.01");
            break;
        default: break;
    }
}

// Reads the caption from the window, so the guide follows what chooseKind wrote there: "負荷 N" for
// a point load, "負荷 N/m" for a uniform one. A missing control gives an empty text.
std::string loadCaption(int j) {
    pm::Control* c = Form1.find("txmInp_E", j);
    return c ? fw::trimSpaces(c->text()) : std::string();
}

void loadBoxGuide(const std::string& key, fw::GuideLines& g) {
    // "Inp_E" has five letters, so "Inp_E3" gives box 3.
    const int j = static_cast<int>(fw::Val(key.substr(5)));
    // Kind 0, nothing chosen yet, is worded as a point load.
    const bool point = Load_Kind != 2;
    g(1) = std::string(point ? "集中負荷の " : "等分布負荷の ") + loadCaption(j) + " を 入力して下さい";
    if (j == 2)
        g(2) =
            std::string(point ? "集中負荷位置の 梁の左端からの距離" : "等分布負荷の 始まり位置の 梁の左端からの距離") +
            " を 入力して下さい";
    if (j == 4) g(2) = "下向きの時 0  上向きの時 180";
}

void kindLines(const std::string&, fw::GuideLines& g) {
    const std::string q = "負荷 ﾀｲﾌﾟ";
    g(1) = q + " を 指定して下さい";
    g(3) = "ﾏｳｽの矢印を " + q + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
}

const fw::GuideTable& table() {
    // Built once, at the first call. The two box entries match by prefix because their keys carry
    // a number; "End_Input" and "End_Inp" are separate whole keys, so the shorter one must not
    // become a prefix.
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "txtInp", .prefix = true, .lines = inputRow},
                {.key = "Inp_E", .prefix = true, .lines = loadBoxGuide},
                {.key = "End_Input",
                 .lines =
                     [](const std::string&, fw::GuideLines& g) {
                         // The caption is fetched when the guide is shown, not when the table is
                         // built, so it fits the kind chosen by then.
                         g(1) = loadCaption(1) + " を 入力して下さい";
                         g(2) = "変更,削除,追加 がなければ 材料選定" + kClick;
                     }},
                {.key = "Typ", .focusToEsc = true, .lines = kindLines},
                {.key = "End_Inp", .focusToEsc = true, .lines = kindLines},
                {.key = "Calc",
                 .lines = fw::fixedLines({"変更,削除,追加がなければ " + std::string("ﾒﾆｭ-ﾊﾞ- の何れか または、") +
                                          "指定材での応力と撓み作図" + kClick})},
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(table(), key); }

}  // namespace axle_multiload_sizer
