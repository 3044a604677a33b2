#include <string>

#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "rocker_swing_sizer.h"

namespace rocker_swing_sizer {
namespace {

// Row i ("txtInp" & i): what to enter and the default Enter gives; the
// swing angle warns of its limit, the rod ratio shows its least and
// recommended values in the reference box.
// Row i's own lines after the shared ones.
void rowNotes(int i, fw::GuideLines& g) {
    if (i == 2) g(2) = "負荷搖動角度が120(deg)を超えると動きが不安定になります";
    if (i == 5) fw::Ref_Txt(1) = "min 2    3.5以上が推奨値";
}

const fw::GuideTable& table() {
    static const fw::GuideTable kTable{
        .entries =
            {
                fw::inputRowGuide(Form1, {.more = rowNotes}),
                {.key = "End_Inp",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("数値の変更がなければ 計算") + " を ｸﾘｯｸして下さい"})},
                {.key = "Calc",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("数値の変更がなければ ﾒﾆｭ-ﾊﾞ-の何れか か、") +
                                          "ｸﾞﾗﾌ の 〇 の何れか" + " を ｸﾘｯｸして下さい"})},
            },
        .title = "Sub Sousa",
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(table(), key); }

}  // namespace rocker_swing_sizer
