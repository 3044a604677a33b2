// The guide lines of the size-series windows.
#include <string>

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "size_series/base_series.h"

namespace size_series {

namespace {

constexpr const char* kEndInput = "変更がなければ 計算 を ｸﾘｯｸして下さい";

std::string clickLine(const std::string& what) {
    return "ﾏｳｽの矢印を " + what + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
}

// The caption of box (name, i) as it stands, for the keys name + i.
std::function<void(const std::string&, fw::GuideLines&)> boxLine(pm::Page& window, std::string name, bool trimmed) {
    // The key is the box name followed by its index, so cutting off the name leaves the number:
    // "txtRN2" gives 2. The lambda holds the window by reference and must not outlive it.
    return [&window, name, trimmed](const std::string& key, fw::GuideLines& g) {
        const int i = static_cast<int>(fw::Val(key.substr(name.size())));
        // Input rows take their sentence from the framework and add the row's default; the other
        // boxes build theirs from the caption below.
        if (name == fw::names::txtInp) {
            g(1) = fw::enterRowLine(window, i);
            fw::rowDefaultLine(i, g, fw::DefaultText::Signed);
            return;
        }
        // A range box is described by its txmRN caption, an entry box by the txmInp_E one. A
        // missing caption leaves just the request to enter something.
        const std::string caption = name == "txtRN" ? "txmRN" : fw::names::txmInp_E.c_str();
        pm::Control* c = window.find(caption, i);
        const std::string text = c ? c->text() : std::string();
        g(1) = (trimmed ? fw::trimSpaces(text) : text) + " を 入力して下さい";
    };
}

}  // namespace

// Shows the guide lines for a key. The handlers in wire pass a box name with its index, which the
// prefix entries match, while choose passes the fixed key "BN_6". For a prefix entry the name
// given to boxLine must be as long as the key's fixed part, or the index is cut wrongly.
void BaseSeries::Sousa(const std::string& key) {
    // Built once per window: the entries hold the window they read.
    const fw::GuideTable table{
        .entries =
            {
                {.key = "txtInp", .prefix = true, .lines = boxLine(window_, fw::names::txtInp.c_str(), true)},
                {.key = "txtRN", .prefix = true, .lines = boxLine(window_, "txtRN", false)},
                {.key = "Inp_E", .prefix = true, .lines = boxLine(window_, "Inp_E", false)},
                {.key = "Start",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"基準 数値 を 指定して下さい", "", clickLine("基準 数値")})},
                {.key = "BN_6",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"標準数 の R を 指定して下さい", "", clickLine("標準数 の R")})},
                {.key = "Sample", .focusToEsc = true, .lines = fw::fixedLines({"計算 を ｸﾘｯｸして下さい"})},
                fw::toCalculateGuide(),
                {.key = "Calc",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"変更がなければ ｸﾞﾗﾌ 作成 を ｸﾘｯｸして下さい"})},
            },
        .title = "Sub Sousa",
        .unknownFocusToEsc = false,
    };
    fw::showGuide(table, key);
}

}  // namespace size_series
