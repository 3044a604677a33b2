/*
 * Turns a step keyword into guide text. The keyword selects one line, which goes into the indexed
 * lblSousa labels before Ref_Show is called; an unknown keyword ends in a message box with the
 * labels untouched.
 */
#include <array>
#include <cctype>
#include <string>

#include "fw/ctl.h"
#include "fw/form.h"
#include "fw/state.h"
#include "groove_series_table.h"
#include "pm/page.h"
#include "svc/services.h"

namespace groove_series_table {
namespace {

// The line array has one element more, so that index i matches label i; element 0 stays unused.
constexpr int kLines = 6;

// Compares as unsigned char, since std::tolower is undefined for negative values other than EOF.
// "TXTINP3" matches "txtInp"; a text shorter than the prefix does not.
bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const auto a = static_cast<unsigned char>(text[i]), b = static_cast<unsigned char>(prefix[i]);
        if (std::tolower(a) != std::tolower(b)) return false;
    }
    return true;
}

// An empty string counts as blank too.
bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

}  // namespace

void Sousa(const std::string& keyword) {
    for (int i = 1; i <= 10; ++i) fw::Ref_Txt(i).clear();
    std::array<std::string, kLines + 1> lines{};
    // An input box's step has no line of its own here.
    if (!startsWithNoCase(keyword, "txtInp")) {
        if (pm::Control* esc = fw::Ctl("txtEsc")) esc->page().setFocus(*esc);
        if (keyword == "End_Inp") {
            lines[1] = std::string("変更がなければ 計算") + " を ｸﾘｯｸして下さい";
        } else if (keyword == "End") {
            lines[1] = std::string("変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか") + " を ｸﾘｯｸして下さい";
        } else {
            // By now the reference texts are cleared and the focus has moved; only the labels keep
            // their former state.
            svc::services().msgBox(keyword + " の 文字が ない", svc::kCritical, "Private Sub Sousa");
            return;
        }
    }
    if (pm::Control* head = fw::Ctl("lblSousa", 0)) head->setVisible(true);
    for (int i = 1; i <= kLines; ++i) {
        pm::Control* label = fw::Ctl("lblSousa", i);
        if (!label) continue;
        // Blank lines still overwrite old captions, but they do not hide a label that is already
        // visible.
        label->setText(lines[static_cast<std::size_t>(i)]);
        if (!blank(lines[static_cast<std::size_t>(i)])) label->setVisible(true);
    }
    fw::Ref_Show();
}

}  // namespace groove_series_table
