#include <string>

#include "family_window_internal.h"
#include "fw/guidance.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "pm/page.h"

namespace section_selection::family_window {
namespace {

// Strips spaces only, not tabs or full-width blanks. A text of nothing but spaces returns early,
// so the search for the last character below is sure to find one: "  ab " has first 2 and last 3,
// giving length 2.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Gives an empty text when the control is not on the page, so the guide sentence still forms, only
// without a name.
std::string captionOf(std::string_view name, int index) {
    pm::Control* c = form().find(name, index);
    return c ? c->text() : std::string();
}

// The three forms of a guide's first lines.
void enter(fw::GuideLines& g, const std::string& p) { g(1) = p + " を 入力して下さい"; }
void choose(fw::GuideLines& g, const std::string& p) {
    g(1) = p + " を 指定して下さい";
    g(3) = "ﾏｳｽの矢印を " + p + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
}
void click(fw::GuideLines& g, const std::string& p) { g(1) = p + " を ｸﾘｯｸして下さい"; }

// Reads the number behind a key's fixed part: "txtInp2" with prefix 6 gives 2. A key no longer
// than its prefix gives 0.
int numberAfter(const std::string& key, std::size_t prefix) {
    return key.size() > prefix ? static_cast<int>(fw::Val(key.substr(prefix))) : 0;
}

void loadsListed(fw::GuideLines& g) {
    if (fw::Ei_MAX > 0) g(2) = "変更,削除,追加がなければ 材料 の 〇 を 指定して下さい";
}

void inputRow(const std::string& key, fw::GuideLines& g) {
    const int i = numberAfter(key, 6);
    enter(g, trimmed(captionOf(names::txmInp, i)));
    // The contains test must come first, since the number comes from the key and may lie outside
    // the table. A flag of -1 marks a row whose default is taken on an empty Enter.
    if (fw::Inp_Def_Flag.contains(i) && fw::Inp_Def_Flag(i) == -1)
        g(3) = "数値を入れずに Enter を ｸﾘｯｸ すると " + fw::NumText(fw::Inp_Def(i)) + " が 入力 されます";
}

void loadField(const std::string& key, fw::GuideLines& g) {
    const int j = numberAfter(key, 5);
    const int kind = Load_Typ;
    if (j == 1) {
        static const char* const lines[] = {"集中負荷の 負荷 を 入力して下さい　　   ﾏｲﾅｽ　でも OK",
                                            "等分布負荷の 負荷 を 入力して下さい　   ﾏｲﾅｽ　でも OK",
                                            "ﾓ-ﾒﾝﾄ負荷の 負荷 を 入力して下さい　　  ﾏｲﾅｽ　でも OK"};
        if (kind >= 1 && kind <= 3) g(1) = lines[kind - 1];
    } else if (j == 2) {
        if (kind == 1) g(1) = "集中負荷位置の 梁の 左端からの距離 を  を 入力して下さいい";
        if (kind == 2) enter(g, "等分布負荷の 始まり位置の 梁の 左端からの距離");
        if (kind == 3) g(1) = "ﾓ-ﾒﾝﾄ負荷位置の 梁の 左端からの距離  を 入力して下さいい";
    } else {
        enter(g, "負荷範囲");
    }
    loadsListed(g);
}

// Makes a handler for a family of boxes. The caption name is kept as a view, so it must outlive
// the handler, as the string literals passed here do.
std::function<void(const std::string&, fw::GuideLines&)> entered(std::string prefix, std::string_view captionName) {
    return [prefix, captionName](const std::string& key, fw::GuideLines& g) {
        // For "IZ_3" the underscore is at 2, so the number is read from position 3 and gives 3. A
        // result of 0 becomes -1, the index of a single control.
        const int i = numberAfter(key, std::string_view(key).find('_') + 1);
        enter(g, prefix + captionOf(captionName, i > 0 ? i : -1));
    };
}

// Built once, on the first call, and kept. Captions and shared state are therefore read inside the
// handlers, at the time a guide is shown, and not while the table is built.
const fw::GuideTable& table() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "txtInp", .prefix = true, .lines = inputRow},
                {.key = "Inp_E", .prefix = true, .lines = loadField},
                {.key = "Typ",
                 .lines = [](const std::string&, fw::GuideLines& g) { choose(g, "負荷 ﾀｲﾌﾟ の 何れか"); }},
                {.key = "Input_Inp_E",
                 .focusToEsc = true,
                 .lines = [](const std::string&, fw::GuideLines& g) { choose(g, "負荷 ﾀｲﾌﾟ"); }},
                {.key = "End_Input",
                 .lines =
                     [](const std::string&, fw::GuideLines& g) {
                         enter(g, captionOf(names::txmInp_E, 1));
                         g(2) = "変更,削除,追加 がなければ 材料 を 指定して下さい";
                     }},
                {.key = "FB_", .prefix = true, .lines = entered("ﾌﾗｯﾄ ﾊﾞ- の ", "txmFB")},
                {.key = "txtMaru", .lines = [](const std::string&, fw::GuideLines& g) { enter(g, "丸棒 直径"); }},
                {.key = "Pipe", .prefix = true, .lines = entered("丸 ﾊﾟｲﾌﾟ の ", "txmPipe")},
                {.key = "IZ_", .prefix = true, .lines = entered("I,Z 指定 の ", "txmIZ")},
                {.key = "Calc_1",
                 .focusToEsc = true,
                 .lines = [](const std::string&, fw::GuideLines& g) { choose(g, "採用する呼び"); }},
                {.key = "Calc_2",
                 .focusToEsc = true,
                 .lines = [](const std::string&,
                             fw::GuideLines& g) { click(g, "この 応力 と撓み でOKならば 指定材での応力と撓み作図"); }},
                {.key = "ZAI",
                 .focusToEsc = true,
                 .lines = [](const std::string&, fw::GuideLines& g) { choose(g, "呼び の 何れか"); }},
                {.key = "Use",
                 .focusToEsc = true,
                 .lines =
                     [](const std::string&, fw::GuideLines& g) {
                         // Last_Mnu is 2 after the menu's sample entry; the sentence then leaves
                         // out the words about changing the adopted size.
                         click(g, Last_Mnu == 2 ? "指定材での応力と撓み作図"
                                                : "呼び の指定の変更がなければ 指定材での応力と撓み作図");
                         g(2) = "指定した材料にアンダーライン";
                     }},
            },
        .title = "Sub Sousa",
        .unknownFocusToEsc = true,
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(table(), key); }

}  // namespace section_selection::family_window
