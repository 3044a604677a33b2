/*
 * Supplies the guidance for each input step: Sousa hands the step's key and one shared table to
 * fw::showGuide, and the entry with that key gives the lines, either fixed or written by a
 * function.
 */
#include <string>

#include "coil_spring_chart.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"

namespace coil_spring_chart {
namespace {

// Lines 1 and 3 of the grade choice, named by its frame's caption.
void gradeLines(const std::string&, fw::GuideLines& g) {
    // The caption is read at each call, so the wording follows the frame; fraZAI must already
    // exist, as find() is not checked.
    const std::string name = Form1.find("fraZAI")->text();
    g(1) = name + " を 指定して下さい";
    g(3) = "ﾏｳｽの矢印を " + name + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
}

const fw::GuideTable& table() {
    // Built on the first call rather than at program start, and kept for later ones.
    static const fw::GuideTable kTable{
        .entries =
            {
                fw::inputRowGuide(Form1, {.anyCase = true}),
                {.key = "ZAI", .anyCase = true, .focusToEsc = true, .lines = gradeLines},
                {.key = "Calc",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"数値の変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい"})},
                {.key = "End_Inp",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"数値の変更がなければ 計算 を ｸﾘｯｸして下さい"})},
                {.key = "optUse",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"変更ががなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい"})},
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(table(), key); }

}  // namespace coil_spring_chart
