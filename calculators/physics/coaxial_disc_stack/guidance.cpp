/*
 * Chooses the guide text for the current input step. The input and calculation routines call Sousa
 * with a key, and the table supplies the lines for it. Captions are read from the window's own
 * boxes, so a changed row caption also changes its guide.
 */
#include <string>

#include "coaxial_disc_stack.h"
#include "fw/convert.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"

namespace coaxial_disc_stack {
namespace {

const std::string kClick = " を ｸﾘｯｸして下さい";
const std::string kEnter = " を 入力して下さい";

// A missing box gives an empty caption, so the guide still shows the rest of its sentence.
std::string caption(int i) {
    pm::Control* c = Form1.find("txmInp_E", i);
    return c ? c->text() : std::string();
}

const fw::GuideTable& table() {
    // Built once, on the first call. Lines that depend on Parts or a caption are lambdas, so they
    // are not frozen at that moment.
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "Inp_E",
                 .prefix = true,
                 .lines =
                     [](const std::string& key, fw::GuideLines& g) {
                         // The text after the five characters of Inp_E is the row number: Inp_E3
                         // gives 3.
                         const int i = static_cast<int>(fw::Val(key.substr(5)));
                         g(1) = fw::trimSpaces(caption(i)) + kEnter;
                         // Calculating is offered in row 1, where a new part begins, and only with
                         // a part already in the list.
                         if (i == 1 && Parts > 0) g(2) = "変更,削除,追加 がなければ 計算" + kClick;
                         if (i >= 1 && i <= 4) g(3) = "数値を入れずに Enter を ｸﾘｯｸ すると 0 が 入力 されます";
                     }},
                {.key = "End_Inp_E",
                 .lines =
                     [](const std::string&, fw::GuideLines& g) {
                         g(1) = caption(1) + kEnter;
                         g(2) = "変更,削除,追加 がなければ 計算" + kClick;
                     }},
                {.key = "Calc",
                 .lines =
                     [](const std::string&, fw::GuideLines& g) {
                         g(1) = "追加 があれば " + fw::trimSpaces(caption(1)) + kEnter;
                         g(2) = "変更,削除,追加 が無ければ ﾒﾆｭ-ﾊﾞ-の何れか" + kClick;
                     }},
                {.key = "Z_14", .lines = fw::fixedLines({"比重" + kEnter})},
                {.key = "Ew",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"部品 材質 を 指定して下さい", "",
                                          "ﾏｳｽの矢印を 部品 材質 の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい"})},
                {.key = "Cut", .focusToEsc = true, .lines = fw::fixedLines({"削除,追加がなければ　計算" + kClick})},
            },
        .title = "Sub Sousa",
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(table(), key); }

}  // namespace coaxial_disc_stack
