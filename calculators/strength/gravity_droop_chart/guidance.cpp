/*
 * Supplies the operator prompts of the main window: Sousa passes its key to the framework with a
 * table, built on first use, whose entries fill the guide lines.
 */
#include <string>

#include "fw/guidance.h"
#include "fw/state.h"
#include "gravity_droop_chart.h"

namespace gravity_droop_chart {
namespace {

// Lines 1 and 3 of a choice among option buttons named by the prompt word.
std::function<void(const std::string&, fw::GuideLines&)> choose(const char* word) {
    return [word](const std::string&, fw::GuideLines& g) {
        // Set before the lines are composed, since both take the word from fw::Msg_Prompt.
        fw::Msg_Prompt = word;
        g(1) = fw::Msg_Prompt + " を 指定して下さい";
        g(3) = "ﾏｳｽの矢印を " + fw::Msg_Prompt + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
    };
}

const fw::GuideTable& table() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "ZAI", .focusToEsc = true, .lines = choose("材質")},
                {.key = "TYP", .focusToEsc = true, .lines = choose("グラフ 作成")},
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(table(), key); }

}  // namespace gravity_droop_chart
