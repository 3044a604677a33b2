/*
 * Shows the guidance that belongs to a step key, such as "End", which Calc_Tawami passes when the
 * chart is finished. The table is built at the first call and kept, so later calls only look up
 * their key.
 */
#include <string>

#include "disc_spring_chart.h"
#include "fw/guidance.h"

namespace disc_spring_chart {
namespace {

const fw::GuideTable& table() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "txtInp", .prefix = true},
                {.key = "End",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい"})},
                {.key = "End_Inp",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"変更がなければ 計算 を ｸﾘｯｸして下さい"})},
                {.key = "Start", .focusToEsc = true},
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(table(), key); }

}  // namespace disc_spring_chart
