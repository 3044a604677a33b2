/*
 * Chooses the operating guide's lines for each step of the program: Sousa hands a step's key and
 * one fixed table to fw::showGuide, and the entry's function writes g(1) and, for a choice among
 * options, g(3).
 */
#include <string>

#include "fw/control_names.h"
#include "fw/guidance.h"
#include "fw/state.h"
#include "rated_torque_review.h"

namespace rated_torque_review {
namespace {

int charCount(const std::string& s) {
    int n = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so the 12 bytes of ﾀｲﾌﾟ count as 4
    // characters.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Lines 1 and 3 of a choice among option buttons; line 3 ends at the
// guide's right edge whatever the length of the word.
void choice(const std::string& word, fw::GuideLines& g) {
    // A longer word moves the label left: the 4 characters of ﾀｲﾌﾟ give 204 - 2.6 * 43 = 92.2.
    if (pm::Control* l = Form1.find(fw::names::lblSousa, 3)) l->setLeft(204 - 2.6 * (charCount(word) + 39));
    g(1) = word + " を 指定して下さい";
    g(3) = "ﾏｳｽの矢印を " + word + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
}

std::function<void(const std::string&, fw::GuideLines&)> choose(const char* word) {
    // The lambda keeps the pointer, not a copy, so word must live as long as the static table, as
    // string literals do.
    return [word](const std::string&, fw::GuideLines& g) { choice(word, g); };
}

const fw::GuideTable& table() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "Start", .focusToEsc = true, .lines = choose("ﾓｼﾞｭｰﾙ")},
                {.key = "Graph", .focusToEsc = true, .lines = choose("ﾀｲﾌﾟ")},
                {.key = "Calc", .focusToEsc = true, .lines = choose("計算内容")},
                {.key = "Calc_End",
                 .focusToEsc = true,
                 .lines =
                     [](const std::string&, fw::GuideLines& g) {
                         // Graph types are offered after the catalog table alone; the other kinds
                         // lead to the menu bar.
                         if (Calc == 1)
                             choice("図形 ﾀｲﾌﾟ", g);
                         else
                             g(1) = std::string("変更がなければ メニュ－バ－の何れか") + " を ｸﾘｯｸして下さい";
                     }},
            },
        .title = "Sub Sousa",
        .unknownFocusToEsc = true,
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(table(), key); }

}  // namespace rated_torque_review
