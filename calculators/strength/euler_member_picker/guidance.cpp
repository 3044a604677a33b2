// The guidance lines of the main window.
#include <string>

#include "euler_member_picker.h"
#include "fw/convert.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "fw/state.h"

namespace euler_member_picker {
namespace {

// Supplies the guidance texts for each stage of the window. Sousa takes a key and has
// fw::showGuide look it up in one table: the input rows come first, End_Input follows when all
// rows are filled, and Print_R_1 or Print_R_2 goes with the list in material or price order.
// Letter case in a key does not matter.
constexpr const char* kClick = " を ｸﾘｯｸして下さい";

void supportTypeHint(int i, fw::GuideLines& g) {
    if (i == 1) g(2) = "支持 Type は 画の支持 Typeを見て入力してください";
}

// The list is shown: lines 5 and 6 name the other order.
std::function<void(const std::string&, fw::GuideLines&)> listShown(const char* now, const char* other) {
    // The closure keeps the two pointers, not copies of the texts, so pass string literals or
    // others that live as long as the table.
    return [now, other](const std::string&, fw::GuideLines& g) {
        g(1) = std::string("ﾒﾆｭ-ﾊﾞ-の　何れか") + kClick;
        g(2) = "採用のをクリックすると その行が赤色に着色されます";
        g(5) = now;
        g(6) = other;
    };
}

// Built on the first call, not at static initialisation, when Form1 from another source file might
// not be constructed yet.
const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                fw::inputRowGuide(Form1,
                                  {.defaults = fw::DefaultText::Signed, .anyCase = true, .more = supportTypeHint}),
                {.key = "End_Input",
                 .anyCase = true,
                 .lines = fw::fixedLines(
                     {std::string("訂正がなければ 計算") + kClick, "指定した行が赤色になり、見やすくなります"})},
                {.key = "Print_R_1",
                 .anyCase = true,
                 .lines = listShown("現在は材料順に表示されていますが", "価格順表示 を クリックしてみて下さい")},
                {.key = "Print_R_2",
                 .anyCase = true,
                 .lines = listShown("現在は価格順に表示されていますが", "材料順表示 を クリックしてみて下さい")},
            },
        .title = "Sub Sousa",
        .unknownFocusToEsc = false,
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

}  // namespace euler_member_picker
