#include <string>

#include "fw/control_names.h"
#include "fw/guidance.h"
#include "fw/state.h"
#include "pinion_capacity_fit.h"

namespace pinion_capacity_fit {
namespace {

// Characters of a text (not bytes).
int charCount(const std::string& s) {
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Lines 1 and 3 of a choice among option buttons; line 3 ends at the
// guide's right edge whatever the length of the word.
std::function<void(const std::string&, fw::GuideLines&)> choose(const char* word) {
    return [word](const std::string&, fw::GuideLines& g) {
        g(1) = std::string(word) + " を 指定して下さい";
        g(3) = "ﾏｳｽの矢印を " + std::string(word) + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
        if (fw::PubObj)
            if (pm::Control* l = fw::PubObj->find(fw::names::lblSousa, 3))
                l->setLeft(204 - 2.6 * (charCount(word) + 39));
    };
}

const fw::GuideTable& table() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "Start", .lines = choose("X軸")},
                {.key = "optHasuu", .lines = choose("指定 歯数")},
                {.key = "optHyouji", .lines = choose("表示")},
                {.key = "optModule", .lines = choose("ﾓｼﾞｭｰﾙ")},
                {.key = "optTyp", .lines = choose("式のタイプ")},
            },
        .title = "Sub Sousa",
        .unknownFocusToEsc = false,
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(table(), key); }

}  // namespace pinion_capacity_fit
