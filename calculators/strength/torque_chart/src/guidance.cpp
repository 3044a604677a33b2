/*
 * Shows the guidance for a key, either a torque row's or "End_Inp", the hint to draw the chart.
 */
#include <string>

#include "fw/convert.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "torque_chart/torque_chart.h"

namespace torque_chart {
namespace {

// Built on the first call, so Form1 is not used here during static initialisation.
const fw::GuideTable& table() {
    static const fw::GuideTable kTable{
        .entries =
            {
                fw::inputRowGuide(Form1),
                {.key = "End_Inp",
                 .lines = fw::fixedLines({std::string("数値の変更がなければ ｸﾞﾗﾌ 作成") + " を ｸﾘｯｸして下さい"})},
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(table(), key); }

}  // namespace torque_chart
