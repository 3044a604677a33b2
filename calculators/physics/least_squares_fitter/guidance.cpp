// The guide lines of each input step (Sousa).
#include <string>

#include "fw/control_names.h"
#include "fw/guidance.h"
#include "fw/number_text.h"
#include "fw/tables.h"
#include "least_squares_fitter.h"
#include "window_parts.h"

namespace least_squares_fitter {

namespace {

using fw::GuideLines;

// Both endings begin with blanks, so they can follow a box name or value directly.
const std::string kInput = " を ｲﾝﾌﾟｯﾄして下さい";
const std::string kEnterGives = "  が ｲﾝﾌﾟｯﾄ されます";

// Read from the box at each call, so a guide line shows the caption as it stands now, without the
// blanks around it.
std::string xCaption() { return trimmedText(textOf("txtM", 1)); }
std::string yCaption() { return trimmedText(textOf("txtM", 2)); }

// "txtNo_1" ... "txtHani_2": the box to fill and what an empty Enter gives.
fw::GuideEntry rangeEntry(std::string_view key, std::string first, std::string (*given)()) {
    // The closure stays in the table after this call returns, so it owns its copy of the box name.
    // The value is fetched by calling given when the guide is shown: with 12 points entered, the
    // line for No. max offers 12, and after a deletion 11.
    return {.key = key, .lines = [first = std::move(first), given](const std::string&, GuideLines& g) {
                g(1) = first + kInput;
                g(3) = "数値を入れずに Enter を ｸﾘｯｸ すると " + given() + kEnterGives;
            }};
}

// The lines follow the order of the optSample captions in addSampleFrame.
std::string sampleLine(int k) {
    static const char* const lines[] = {"4次式 が 出来ます",
                                        "Y = a * X^b  の 式 が 出来ます",
                                        "Y = a * X^b + c  の 式 が 出来ます",
                                        "Y = a * e^(b * X)   の 式 が 出来ます",
                                        "ｶﾀﾛｸﾞの数値 を 式 にします",
                                        "Xmaxをｸﾘｯｸして 1000 を入れると 1000時間後の 接線力か推定出来ます"};
    // A number outside 1 to 6, such as the 0 read from a key without digits, gives an empty line
    // instead of a read past the array.
    return k >= 1 && k <= 6 ? lines[k - 1] : "";
}

// The table is built once, at the first guide shown. Text that depends on captions, typed values
// or the point count must therefore be made inside a lambda; anything put into fixedLines stays as
// it was at that moment.
const fw::GuideTable& table() {
    static const fw::GuideTable t{
        .entries =
            {
                {.key = "txtM1",
                 .lines = fw::fixedLines(
                     {"X方向 の 文字" + kInput, "", "文字を入れずに Enter を ｸﾘｯｸ すると  X" + kEnterGives})},
                {.key = "txtM2",
                 .lines = fw::fixedLines(
                     {"Y方向 の 文字" + kInput, "", "文字を入れずに Enter を ｸﾘｯｸ すると  Y" + kEnterGives})},
                // The box number stands in characters 6 and 7 of the key.
                {.key = "Inp_E",
                 .prefix = true,
                 .lines =
                     [](const std::string& key, GuideLines& g) {
                         // The prefix itself has five characters, so substr cannot start past the
                         // end of a matching key. "Inp_E2" gives "2" and so the Y box; a number
                         // other than 1 or 2 sets no line.
                         const int i = static_cast<int>(fw::Val(key.substr(5, 2)));
                         if (i == 1) g(1) = xCaption() + kInput;
                         // The prompt for Y repeats the X just typed: with the captions X and Y
                         // and 3 in the first box it begins "X =3 の 時の Y".
                         if (i == 2)
                             g(1) =
                                 xCaption() + " =" + textOf(fw::names::txtInp_E, 1) + " の 時の " + yCaption() + kInput;
                     }},
                rangeEntry("txtNo_1", "No. min", [] { return std::string(" 1"); }),
                rangeEntry("txtNo_2", "No. max", [] { return " " + fw::NumTextSigned(pointCount()); }),
                rangeEntry("txtHani_1", "X min", [] { return fw::NumTextSigned(fw::E_(1, 1)); }),
                rangeEntry("txtHani_2", "X max", [] { return fw::NumTextSigned(fw::E_(pointCount(), 1)); }),
                {.key = "End_Inp",
                 .lines =
                     [](const std::string&, GuideLines& g) {
                         g(1) = xCaption() + kInput;
                         // Two points are the least a formula range can have, and enterPoint shows
                         // the cmdInpEnd button from the second point on as well.
                         if (pointCount() >= 2) g(2) = "数値のｲﾝﾌﾟｯﾄが終了したら 式のﾀｲﾌﾟ を 指定して下さい";
                     }},
                {.key = "Graph", .focusToEsc = true, .lines = fw::fixedLines({"グラフ を ｸﾘｯｸして下さい"})},
                {.key = "Calc",
                 .focusToEsc = true,
                 .lines = fw::fixedLines(
                     {"追加があれば 追加 を ｸﾘｯｸして下さい", "追加が無ければ メニュ－バ－の何れか を ｸﾘｯｸして下さい"})},
                {.key = "optTyp",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"式のタイプ を 指定して下さい", "",
                                          "ﾏｳｽの矢印を 式のタイプ の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい"})},
                {.key = "optSample_",
                 .prefix = true,
                 .focusToEsc = true,
                 .lines =
                     [](const std::string& key, GuideLines& g) {
                         g(4) = "変更 が 無ければ  計算 を ｸﾘｯｸして下さい";
                         // The digits start right after the ten characters of "optSample_", so
                         // "optSample_5" yields 5. A renamed prefix needs a new offset here.
                         g(5) = sampleLine(static_cast<int>(fw::Val(key.substr(10))));
                     }},
            },
        .title = "Sub Sousa",
        .unknownFocusToEsc = false,
    };
    return t;
}

}  // namespace

// Callers build the key from a step name and often a box number, as in "txtM1" or "txtHani_2", so
// a key changed here must be changed in the handlers too. startUp also hands this function to the
// framework as Sousa_Hook.
void Sousa(const std::string& key) { fw::showGuide(table(), key); }

}  // namespace least_squares_fitter
