/*
 * Chooses the guidance lines for an input row or a named step. Sousa passes its key to one table,
 * where "Calc" and "End_Inp" have fixed lines and the input rows get theirs extended by rowHints.
 */
#include <string>

#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "multi_support_girder.h"

namespace multi_support_girder {
namespace {

// The unit or range under the first line of rows 1 to 4.
const char* hintOf(int i) {
    switch (i) {
        case 1: return "この 数値は 計算に 使いません";
        case 2: return "支点の 個数は 3 ～ 6 です";
        case 3: return "梁の 左端から 右端までの 長さ mm です";
        case 4: return "梁 1 m 当りの 質量 kg です";
        default: return "";
    }
}

void rowHints(int i, fw::GuideLines& g) {
    g(2) = hintOf(i);
    // The 9.8 has to agree with kGravity, which setLoads uses: 6.92 kg/m becomes 67.816 N/m.
    if (i == 4) g(4) = "自重は 質量 × 9.8 N/m で 計算します";
}

const fw::GuideTable& table() {
    // Built on the first call and kept for later ones, so the entries must not depend on values
    // that change between calls.
    static const fw::GuideTable kTable{
        .entries =
            {
                fw::inputRowGuide(Form1, {.anyCase = true, .more = rowHints}),
                {.key = "Calc",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = fw::fixedLines(
                     {"追加があれば 追加 を ｸﾘｯｸして下さい", "追加が無ければ メニュ－バ－の何れか を ｸﾘｯｸして下さい"})},
                {.key = "End_Inp",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"変更がなければ 計算 を ｸﾘｯｸして下さい"})},
            },
        .title = "Sub Sousa",
        .unknownFocusToEsc = true,
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(table(), key); }

}  // namespace multi_support_girder
