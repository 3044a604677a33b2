/*
 * Turns a guidance key such as "End_Inp" into the instruction shown to the user and, where its
 * entry says so, a move of the focus to the Esc control.
 */
#include <string>

#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "twin_arm_trial.h"

namespace twin_arm_trial {
namespace {

// Built on the first call, so the reference to Form1, defined in another source file, does not
// depend on the order of static initialisation.
const fw::GuideTable& table() {
    static const fw::GuideTable kTable{
        .entries =
            {
                fw::inputRowGuide(Form1, {.anyCase = true}),
                {.key = "Start", .anyCase = true, .focusToEsc = true},
                {.key = "End_Inp",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("変更がなければ 計算") + " を ｸﾘｯｸして下さい"})},
                {.key = "End",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか") + " を ｸﾘｯｸして下さい"})},
                {.key = "optUse", .anyCase = true, .focusToEsc = true, .lines = fw::fixedLines({"文字訂正"})},
            },
        .title = "Private Sub Sousa",
        .unknownFocusToEsc = false,
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(table(), key); }

}  // namespace twin_arm_trial
