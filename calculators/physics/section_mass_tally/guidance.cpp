/*
 * Supplies the guidance text for each step of the input. Sousa looks up a key in a table built at
 * its first call, and the entry found writes its text into numbered guide lines. Most texts are
 * fixed when the table is built, but those for a shape and for the length and count boxes are put
 * together at each call from the current choice, captions and defaults.
 */
#include <string>

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "section_mass_tally.h"
#include "weights.h"
#include "window.h"

namespace section_mass_tally {
namespace {

const std::string kEnter = " を ｲﾝﾌﾟｯﾄして下さい";
const std::string kChoose = " を 指定して下さい";
const std::string kClick = " を ｸﾘｯｸして下さい";

// Line 1 asks for a choice of the subject, line 3 says how to make it.
std::function<void(const std::string&, fw::GuideLines&)> choiceHint(std::string subject) {
    // The subject is captured by value because the stored function outlives this call.
    return [subject](const std::string&, fw::GuideLines& g) {
        g(1) = subject + kChoose;
        g(3) = "ﾏｳｽの矢印を " + subject + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
    };
}

// After a shape: its dimensions by name, and how to enter them.
void shapeHint(const std::string&, fw::GuideLines& g) {
    // Reads choices.shape, so the shape must be stored before Sousa("optShape") is called.
    const int rows = shapeRowCount(choices.shape);
    std::string names;
    for (int i = 0; i < rows; ++i)
        names += std::string(i ? ", " : "") + fw::trimSpaces(shapeRows(choices.shape)[static_cast<std::size_t>(i)]);
    g(1) = "断面 寸法 (" + names + ")" + kEnter;
    g(3) = "数値 を 入れて Enter を ｸﾘｯｸ すると 次の 寸法 に 進みます";
    if (choices.shape == 7) g(4) = "内 R が 外 R より大きい時は 入れ替えて 計算します";
}

void entryHint(const std::string& key, fw::GuideLines& g) {
    // "Inp_E" is five characters long, so "Inp_E2" leaves "2". The entry matches by prefix, which
    // means the key has at least those five characters.
    const int i = static_cast<int>(fw::Val(key.substr(5)));
    pm::Control* c = find(fw::names::txmInp_E, i);
    g(1) = (c ? c->text() : std::string()) + kEnter;
    // Defaults exist for rows 1 and 2 alone; a bare "Inp_E" gives 0 and gets no third line.
    if (i >= 1 && i <= 2)
        g(3) = "数値を入れずに Enter を ｸﾘｯｸ すると " + fw::NumText(fw::Inp_E_Def(i)) + " が 入力 されます";
}

const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "Inp_E", .prefix = true, .anyCase = true, .lines = entryHint},
                {.key = "Start", .anyCase = true, .lines = choiceHint("形鋼種類")},
                {.key = "Calc",
                 .anyCase = true,
                 .lines = fw::fixedLines({"異なる長さの時は長さ" + kEnter, "異なる寸法,材質の時は希望する○" + kClick})},
                {.key = "Modify", .anyCase = true, .lines = fw::fixedLines({"変更がなければ 計算" + kClick})},
                {.key = "txtEw", .anyCase = true, .lines = fw::fixedLines({"断面 形状" + kChoose})},
                {.key = "optIcut",
                 .anyCase = true,
                 .lines = fw::fixedLines({"追加がなければ メニュ-バ－ の 何れか" + kClick})},
                {.key = "optShurui_1", .anyCase = true, .lines = choiceHint("市販形鋼")},
                {.key = "optShurui_2", .anyCase = true, .lines = choiceHint("市販形鋼以外 の 材質")},
                {.key = "optKatakou_1", .anyCase = true, .lines = choiceHint("板厚")},
                {.key = "optKatakou_2", .anyCase = true, .lines = choiceHint("呼び")},
                {.key = "optT", .anyCase = true, .lines = choiceHint("板幅")},
                {.key = "optOther_6", .anyCase = true, .lines = fw::fixedLines({"材料の比重" + kEnter})},
                {.key = "optShape", .anyCase = true, .lines = shapeHint},
            },
        .title = "Sub Sousa",
        .unknownFocusToEsc = false,
    };
    return kTable;
}

}  // namespace

// Keys match in either case. A key without an entry brings up a message that names it, and the
// tests check this.
void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

}  // namespace section_mass_tally
