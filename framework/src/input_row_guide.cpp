#include "fw/input_row_guide.h"

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/state.h"

namespace fw {

std::string trimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string enterRowLine(pm::Page& page, int row) {
    const pm::Control* caption = page.find(names::txmInp, row);
    return trimSpaces(caption ? caption->text() : std::string()) + " を 入力して下さい";
}

// Writes nothing unless the row's flag is -1, the mark set by rowsWithDefaults and Form_Ini.
void rowDefaultLine(int row, GuideLines& g, DefaultText form) {
    if (!Inp_Def_Flag.contains(row) || Inp_Def_Flag(row) != -1) return;
    const std::string value = form == DefaultText::Signed ? NumTextSigned(Inp_Def(row)) : NumText(Inp_Def(row));
    g(3) = "数値を入れずに Enter を ｸﾘｯｸ すると " + value + " が 入力 されます";
}

// Skips the six letters of "txtInp": "txtInp12" gives 12, and a key with no number gives 0.
int rowOfKey(const std::string& key) { return key.size() > 6 ? CInt(Val(std::string_view(key).substr(6))) : 0; }

// The entry keeps the window's address, so the window has to outlive it. The caller's extra
// function runs last and can replace the lines already set.
GuideEntry inputRowGuide(pm::Page& window, InputRowGuide options) {
    pm::Page* page = &window;
    return {.key = "txtInp",
            .prefix = true,
            .anyCase = options.anyCase,
            .lines = [page, form = options.defaults, more = std::move(options.more)](const std::string& key,
                                                                                     GuideLines& g) {
                const int row = rowOfKey(key);
                g(1) = enterRowLine(*page, row);
                rowDefaultLine(row, g, form);
                if (more) more(row, g);
            }};
}

}  // namespace fw
