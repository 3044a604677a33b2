/*
 * Supplies the guide lines that tell the user what to do next: Sousa looks a key up in one table,
 * which holds the input-row guides and the texts for the steps after filling, calculating and
 * adopting.
 */
#include <string>

#include "clevis_axle_sizer.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"

namespace clevis_axle_sizer {
namespace {

const std::string kClick = " を ｸﾘｯｸして下さい";

const fw::GuideTable& table() {
    // Built on the first call, because Form1 is a global of another source file and may not be
    // constructed yet when this file's own globals are.
    static const fw::GuideTable kTable{
        .entries =
            {
                fw::inputRowGuide(Form1),
                {.key = "Calc",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"数値の変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか" + kClick})},
                {.key = "End_Inp", .focusToEsc = true, .lines = fw::fixedLines({"数値の変更がなければ 計算" + kClick})},
                {.key = "optUse",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"変更ががなければ ﾒﾆｭ-ﾊﾞ- の 何れか" + kClick})},
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(table(), key); }

}  // namespace clevis_axle_sizer
