#include <string>

#include "fw/convert.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "torque_chart/torque_chart.h"

namespace torque_chart {
namespace {

void inputRow(const std::string& key, fw::GuideLines& g) {
    const int i = static_cast<int>(fw::Val(key.substr(6)));
    g(1) = fw::enterRowLine(Form1, i);
    fw::rowDefaultLine(i, g);
}

const fw::GuideTable& table() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "txtInp", .prefix = true, .lines = inputRow},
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
