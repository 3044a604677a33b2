/*
 * Supplies the guidance lines for each step of the main window. Sousa() hands a step's key to the
 * framework with a table whose entries hold either fixed lines or a function that composes them.
 * The composing functions read the caption boxes, X_Pub and Ei_MAX when they run, so callers must
 * update these before asking for guidance, as pairEnter does.
 */
#include <string>

#include "form1_internal.h"
#include "fw/convert.h"
#include "fw/geometry.h"
#include "fw/guidance.h"
#include "fw/number_text.h"
#include "fw/tables.h"
#include "multi_series_fitter.h"

namespace multi_series_fitter {
namespace {

// Strips blanks at both ends: "  X " has its first and last other character at 2, so one character
// is kept. An all-blank string returns early because there is no position to cut from.
std::string trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Trimming also removes the leading blank of the defaults " X" and " Y" that captionEnter fills
// in.
std::string caption(int i) { return trimmed(text("txtM", i)); }

constexpr const char* kPlease = "  を ｲﾝﾌﾟｯﾄして下さい";

// The X/Y frame's boxes: "Inp_E" and the box number in its Str form.
void entryLines(const std::string& key, fw::GuideLines& g) {
    // Skips the five characters of "Inp_E". The key must be at least that long, or substr throws;
    // the prefix entry in the table ensures it.
    const double box = fw::Val(key.substr(5));
    if (box == 1) {
        g(1) = caption(1) + kPlease;
    } else if (box == 2) {
        g(1) = caption(1) + " =" + fw::NumTextSigned(fw::X_Pub) + " の 時の " + caption(2) + kPlease;
    }
}

const fw::GuideTable& table() {
    // Built once, on the first call; only the entries with a function change their text
    // afterwards.
    static const fw::GuideTable t{
        .entries =
            {
                {.key = "txtInp", .prefix = true, .anyCase = true, .focusToEsc = true},
                {.key = "txtM1", .anyCase = true, .lines = fw::fixedLines({std::string("X方向 の 文字") + kPlease})},
                {.key = "txtM2", .anyCase = true, .lines = fw::fixedLines({std::string("Y方向 の 文字") + kPlease})},
                {.key = "txtM3", .anyCase = true, .lines = fw::fixedLines({std::string("Y方向 の 文字") + kPlease})},
                {.key = "txtM4", .anyCase = true, .lines = fw::fixedLines({std::string("Y方向 の 文字") + kPlease})},
                {.key = "Inp_E", .prefix = true, .anyCase = true, .lines = entryLines},
                {.key = "End_Inp",
                 .anyCase = true,
                 .lines =
                     [](const std::string&, fw::GuideLines& g) {
                         g(1) = caption(1) + kPlease;
                         // Two pairs are the fewest for which pairEnter shows the type frame, so
                         // the hint waits for them.
                         if (fw::Ei_MAX >= 2) g(2) = "数値のｲﾝﾌﾟｯﾄが終了したら 式のﾀｲﾌﾟ  を 指定して下さい";
                     }},
                {.key = "Sample",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"変更がなければ ｸﾞﾗﾌ  を ｸﾘｯｸして下さい"})},
                {.key = "Calc",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"追加があれば 追加  を ｸﾘｯｸして下さい",
                                          "追加が無ければ メニュ－バ－の何れか  を ｸﾘｯｸして下さい"})},
                {.key = "optTyp",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"式のタイプ を 指定して下さい", "",
                                          "ﾏｳｽの矢印を 式のタイプ の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい"})},
            },
        .title = "Sub Sousa",
        .unknownFocusToEsc = true,
    };
    return t;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(table(), key); }

}  // namespace multi_series_fitter
