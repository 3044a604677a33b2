/*
 * Supplies the guidance shown for each stage of input. Sousa looks up a key in a table whose
 * entries give either fixed lines or lines built from the current captions and mass count.
 */
#include <string>

#include "axle_whirl_sizer.h"
#include "fw/convert.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/tables.h"

namespace axle_whirl_sizer {
namespace {

const std::string kClick = " を ｸﾘｯｸして下さい";

// Reads the caption from the window, so the guidance follows the text shown there. A missing
// control gives an empty string.
std::string massCaption(int j) {
    pm::Control* c = Form1.find("txmInp_E", j);
    return c ? fw::trimSpaces(c->text()) : std::string();
}

// The reference texts of row i.
void rowReference(int i, fw::GuideLines&) {
    if (i == 1) fw::Ref_Txt(1) = fw::Ref_Txt(2) = "";
    if (i == 3) fw::Ref_Txt(1) = "";
    if (i == 4) {
        fw::Ref_Txt(1) = "軸の許容捻れ角の目安";
        fw::Ref_Txt(2) = "工作機械の駆動軸の様に 軸の振動が問題になる時は 0.25 (deg/m) がよい";
        fw::Ref_Txt(3) = "一般の伝導軸                           の時は 2～3 (deg/m) でよい";
    }
}

const fw::GuideTable& table() {
    // Built once, at the first call; the lambdas read the window and Ei_MAX when they run.
    static const fw::GuideTable kTable{
        .entries =
            {
                fw::inputRowGuide(Form1, {.more = rowReference}),
                {.key = "Inp_E",
                 .prefix = true,
                 .lines =
                     [](const std::string& key, fw::GuideLines& g) {
                         // The number follows the five letters of the prefix: "Inp_E2" gives 2,
                         // the position box.
                         g(1) = massCaption(static_cast<int>(fw::Val(key.substr(5)))) + " を 入力して下さい";
                         // The hint to go on appears only when at least one mass is listed.
                         if (fw::Ei_MAX > 0) g(2) = "変更,削除,追加がなければ 材料 選定" + kClick;
                     }},
                {.key = "End_Input",
                 .lines =
                     [](const std::string&, fw::GuideLines& g) {
                         g(1) = massCaption(1) + " を 入力して下さい";
                         g(2) = "変更,削除,追加 がなければ 計算" + kClick;
                     }},
                {.key = "Calc",
                 .lines =
                     fw::fixedLines({"追加があれば 追加" + kClick, "追加が無ければ メニュ－バ－の何れか" + kClick})},
                {.key = "optCut", .lines = fw::fixedLines({"削除、追加がなければ　****" + kClick})},
            },
        .title = "Sub Sousa",
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(table(), key); }

}  // namespace axle_whirl_sizer
