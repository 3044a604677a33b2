/*
 * Chooses the operating hint for a key: Sousa passes the key and a table, built once on first use,
 * to fw::showGuide. Input boxes share one prefix entry whose text depends on the row, while the
 * other two entries have fixed lines.
 */
#include <string>

#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "linear_motion_demo.h"

namespace linear_motion_demo {
namespace {

const fw::GuideTable& table() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "txtInp",
                 .prefix = true,
                 .lines =
                     [](const std::string& key, fw::GuideLines& g) {
                         g(1) = "ｶ-ｿﾙが 点滅している所に 数値 を 入力して下さい";
                         g(2) = "初めての時は ﾒﾆｭｳﾊﾞ-の Sample を ｸﾘｯｸ";
                         // The row is read back from the key, so one entry serves all seven boxes.
                         fw::rowDefaultLine(fw::rowOfKey(key), g);
                     }},
                {.key = "Calc", .focusToEsc = true, .lines = fw::fixedLines({"条件を変えて計算中です"})},
                {.key = "End_Inp",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("数値の変更がなければ 計算") + " を ｸﾘｯｸして下さい"})},
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(table(), key); }

}  // namespace linear_motion_demo
