#include <string>

#include "flat_lever_sizer.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "fw/state.h"

namespace flat_lever_sizer {
namespace {

// Row i ("txtInp" & i): what to enter and the default Enter gives.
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
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("変更がなければ 計算") + " を ｸﾘｯｸして下さい"})},
                {.key = "End",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか") + " を ｸﾘｯｸして下さい"})},
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(table(), key); }

}  // namespace flat_lever_sizer
