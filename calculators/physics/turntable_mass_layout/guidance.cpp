/*
 * Puts up the operating instructions that match the step the user has reached. Callers pass a key
 * to Sousa, which hands it to fw::showGuide together with the table; an entry there carries either
 * lines known in advance or a function that builds them. Those functions read shared state when
 * they run, namely Chosen.section, fw::nCALC and the captions on Form1, so that state has to be
 * set before Sousa is called.
 */
#include <string>

#include "fw/convert.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/state.h"
#include "turntable_mass_layout.h"

namespace turntable_mass_layout {
namespace {

const std::string kClick = " を ｸﾘｯｸして下さい";
const std::string kEnter = " を 入力して下さい";
const std::string kChoose = " を 指定して下さい";

std::string mouseLine(const std::string& frame) {
    return "ﾏｳｽの矢印を " + frame + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
}

std::string caption(int i) {
    pm::Control* c = Form1.find("txmInp_E", i);
    return c ? fw::trimSpaces(c->text()) : std::string();
}

// What rows 1..3 ask for with the section chosen; empty where the row is
// not one of its dimensions.
std::string rowHint(int i) {
    // clang-format off
    static const char* const kHints[5][4] = {
        {"", "", "", ""},
        {"", "丸棒 直径 (mm)",        "",                    ""},
        {"", "ﾊﾟｲﾌﾟ 外径 (mm)",       "ﾊﾟｲﾌﾟ 板厚 (mm)",     ""},
        {"", "矩形 Ｈ 高さ (mm)",     "矩形 Ｂ (mm)",        ""},
        {"", "矩形ﾊﾟｲﾌﾟ Ｈ 高さ (mm)", "矩形ﾊﾟｲﾌﾟ Ｂ (mm)",   "矩形ﾊﾟｲﾌﾟ 板厚 (mm)"},
    };
    // clang-format on
    const int s = Chosen.section;
    // The range test comes before the indexing, so section 0 (nothing chosen yet) and rows from 4
    // up give an empty hint, and inputRow falls back on the row's caption. Section 2 with row 2
    // gives the pipe wall prompt.
    return s >= 1 && s <= 4 && i >= 1 && i <= 3 ? kHints[s][i] : "";
}

void inputRow(const std::string& key, fw::GuideLines& g) {
    // The row number is whatever follows the five characters of "Inp_E", so the 5 and the prefix
    // in the table go together. rowGotFocus builds the key from the same two pieces.
    const int i = static_cast<int>(fw::Val(key.substr(5)));
    const std::string hint = rowHint(i);
    if (!hint.empty()) {
        const std::string same = fw::nCALC > 0 ? "部品の材質,断面 形状,部品の軸 が 前のデ－タと同じ時は " : "";
        g(1) = same + hint + kEnter;
    } else {
        g(1) = caption(i) + kEnter;
    }
    if (i == 1 && fw::nCALC > 0) g(2) = "そうでない時は,変更したい 部品の材質,断面形状,部品の軸 の何れかを" + kClick;
}

void materials(const std::string&, fw::GuideLines& g) {
    g(1) = "部品の材質" + kChoose;
    g(3) = mouseLine("部品の材質");
    // The reference lines are written only while nCALC is 0. Inp_Clear zeroes it before it asks
    // for this key, so a cleared form gets them again.
    if (fw::nCALC != 0) return;
    fw::Ref_Txt(1) = "部品の材質が判っている時は、材質" + kClick;
    fw::Ref_Txt(2) = "比重を指定したい時は、　　  比重指定" + kClick;
    fw::Ref_Txt(3) = "部品を吸着するためのﾊﾞｷｭｳﾑﾊﾟｯﾄの様に金属,ｺﾞﾑ,ﾌﾟﾗｽﾁｯｸで構成された部品で比重の不明の時は、";
    fw::Ref_Txt(4) = "     不明 をｸﾘｯｸし、その部品１個の質量をｲﾝﾌﾟｯﾄし、断面 形状を丸か矩形を指定し、";
    fw::Ref_Txt(5) = "     その後は操作の指示に従って 数値をｲﾝﾌﾟｯﾄして下さい";
}

void firstDimension(const std::string&, fw::GuideLines& g) {
    const char* names[] = {"", "丸棒 外径", "ﾊﾟｲﾌﾟ 外径", "矩形 Ｈ", "矩形ﾊﾟｲﾌﾟ Ｈ"};
    const int s = Chosen.section;
    g(1) = std::string(s >= 1 && s <= 4 ? names[s] : "") + kEnter;
}

const fw::GuideTable& table() {
    const auto chooseLines = [](const std::string& frame) {
        return fw::fixedLines({frame + kChoose, "", mouseLine(frame)});
    };
    // Built on the first call and kept from then on. Entries that depend on the current choice
    // name a function, because text fixed here would not follow later changes.
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "Inp_E", .prefix = true, .lines = inputRow},
                {.key = "ZAI", .focusToEsc = true, .lines = materials},
                {.key = "Section", .focusToEsc = true, .lines = chooseLines("断面 形状")},
                {.key = "ZAI_1_13", .focusToEsc = true, .lines = chooseLines("断面 形状")},
                {.key = "Jiku", .focusToEsc = true, .lines = chooseLines("部品の軸")},
                {.key = "ZAI_14", .lines = fw::fixedLines({"比重" + kEnter})},
                {.key = "ZAI_15", .lines = fw::fixedLines({"部品1ヶの質量" + kEnter, "", "単位は kg です"})},
                {.key = "optJiku", .focusToEsc = true, .lines = firstDimension},
                {.key = "End_Inp_E", .focusToEsc = true, .lines = fw::fixedLines({"訂正がなければ 計算" + kClick})},
                {.key = "Calc",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"追加があれば　部品の材質,断面形状,部品の軸 を 指定して下さい",
                                          "追加がなければ 作図 または ﾒﾆｭ-ﾊﾞ-のいずれか" + kClick})},
                {.key = "Print_E",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"削除、追加 が なければ　作図" + kClick})},
            },
        .title = "Sub Sousa",
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(table(), key); }

}  // namespace turntable_mass_layout
