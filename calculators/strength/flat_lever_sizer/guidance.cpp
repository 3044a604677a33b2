#include <string>

#include "flat_lever_sizer.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/guidance.h"
#include "fw/number_text.h"
#include "fw/state.h"

namespace flat_lever_sizer {
namespace {

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Row i ("txtInp" & i): what to enter and the default Enter gives.
void inputRow(const std::string& key, fw::GuideLines& g) {
    const int i = static_cast<int>(fw::Val(key.substr(6)));
    const pm::Control* caption = Form1.find(fw::names::txmInp, i);
    g(1) = trimmed(caption ? caption->text() : std::string()) + " を 入力して下さい";
    if (fw::Inp_Def_Flag.contains(i) && fw::Inp_Def_Flag(i) == -1)
        g(3) = "数値を入れずに Enter を ｸﾘｯｸ すると " + fw::NumText(fw::Inp_Def(i)) + " が 入力 されます";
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
