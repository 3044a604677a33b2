/*
 * Holds the operating hints shown to the user at each step and looks them up by key. Other code
 * calls Sousa with a key such as "Za_1_7" or "Calc"; the table either returns fixed lines or, for
 * the input rows and size boxes, builds them when asked. A new step needs an entry here whose key
 * is spelled exactly as in the call.
 */
#include <string>

#include "brace_rotation_stiffness.h"
#include "fw/convert.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"

namespace brace_rotation_stiffness {
namespace {

// Reads the number after the prefix: "txtSize2" with prefix 7 gives 2.
int rowOf(const std::string& key, std::size_t prefix) { return static_cast<int>(fw::Val(key.substr(prefix))); }

void torqueHint(int i, fw::GuideLines& g) {
    if (i == 2) g(2) = "つなぎ材全体にかかる ねじりトルク です";
}

// Quotes the caption now on the page, so one entry serves both given kinds. givenSection therefore
// sets the captions before it moves the focus to a box.
void sizeBoxGuidance(const std::string& key, fw::GuideLines& g) {
    const pm::Control* caption = Form1.find("lblSize", rowOf(key, 7));
    g(1) = fw::trimSpaces(caption ? caption->text() : std::string()) + " を 入力して下さい";
}

// Choose one of the round buttons of `what`.
fw::GuideEntry selection(std::string_view key, const std::string& what) {
    return {.key = key,
            .focusToEsc = true,
            .lines = fw::fixedLines({what + " を 指定して下さい", "",
                                     "ﾏｳｽの矢印を " + what + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい"})};
}

fw::GuideEntry fixed(std::string_view key, std::vector<std::string> lines) {
    return {.key = key, .focusToEsc = true, .lines = fw::fixedLines(std::move(lines))};
}

// Built on the first call and kept. The keys are held as views, so they should be string literals,
// which live as long as the table.
const fw::GuideTable& table() {
    static const fw::GuideTable kTable{
        .entries =
            {
                fw::inputRowGuide(Form1, {.more = torqueHint}),
                {.key = "txtSize", .prefix = true, .lines = sizeBoxGuidance},
                selection("Sample", "材料 指定"),
                selection("End_Input", "つなぎ材 材質"),
                selection("Za_1_7", "採用する つなぎ材の呼び"),
                fixed("Za_8", {std::string("つなぎ材の 板厚(mm)") + " を 入力して下さい"}),
                fixed("Za_9", {std::string("つなぎ材の H(mm)") + " を 入力して下さい"}),
                fixed("cmdCut", {std::string("つなぎ材材質") + " を 指定して下さい"}),
                fixed("cmdUse", {std::string("つなぎ材材質") + " を 指定して下さい"}),
                fixed("Saiyou", {std::string("この材料を採用する時は 採用") + " を ｸﾘｯｸして下さい",
                                 std::string("この材料が不採用の時は 不採用") + " を ｸﾘｯｸして下さい"}),
                fixed("Calc", {std::string("追加する材料があれば つなぎ材材質") + " を 指定して下さい",
                               std::string("削除のﾃﾞ-ﾀがあれば 削除のﾃﾞ-ﾀの左のﾎﾞﾀﾝ") + " を ｸﾘｯｸして下さい"}),
            },
        .title = "Sub Sousa",
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(table(), key); }

}  // namespace brace_rotation_stiffness
