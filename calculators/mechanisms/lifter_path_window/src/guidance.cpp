/*
 * Supplies the operating hints of the window, looked up by a key in a table. Sousa hands table and
 * key to the shared guide display and then adjusts the hint's place on Form1. The input rows share
 * one entry whose lines are computed from the row number in the key; the other entries are fixed
 * texts.
 */
#include <string>

#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "lifter_path_window/window.h"

namespace lifter_path_window {
namespace {

void inputLines(const std::string& key, fw::GuideLines& g) {
    const int row = fw::rowOfKey(key);
    g(1) = "ｶ-ｿﾙが 点滅している所に 数値 を 入力して下さい";
    g(2) = "初めての時は ﾒﾆｭｳﾊﾞ-の Sample を ｸﾘｯｸ";
    // The range test comes first because it guards the read of the flag. Without a default, marked
    // by -1, the third line is left unset.
    if (fw::Inp_Def_Flag.contains(row) && fw::Inp_Def_Flag(row) == -1)
        g(3) = "数値を入れずに Enter を ｸﾘｯｸ すると " + fw::NumTextSigned(fw::Inp_Def(row)) + " が 入力 されます";
}

const fw::GuideTable& table() {
    // Built on the first call and kept for later ones.
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "txtInp", .prefix = true, .lines = inputLines},
                {.key = "Calc",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"条件を変えて計算中です", "仕様を満足するものを計算中"})},
                {.key = "End_Inp",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("数値の変更がなければ 計算") + " を ｸﾘｯｸして下さい"})},
                {.key = "End",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか") + " を ｸﾘｯｸして下さい"})},
                {.key = "optPrint",
                 .focusToEsc = true,
                 .lines = fw::fixedLines(
                     {std::string("採用") + " を 指定して下さい", "",
                      std::string("ﾏｳｽの矢印を ") + "採用" + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい"})},
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) {
    fw::showGuide(table(), key);
    fw::keepHintClearOfFirstLine(Form1, 88);
}

}  // namespace lifter_path_window
