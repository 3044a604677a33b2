#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "fw/guidance.h"
#include "pm/page.h"

// The guide lines every input row txtInp(i) shows when it takes the focus.
namespace fw {

// A text without its leading and trailing half-width spaces.
std::string trimSpaces(std::string_view text);

// Line 1 of row i: its caption txmInp(i), trimmed, + " を 入力して下さい"
// (an empty caption where the page lacks it).
std::string enterRowLine(pm::Page& page, int row);

// How the default of a row is written in its line 3.
enum class DefaultText { Plain, Signed };

// Line 3 of a row with a default (Inp_Def_Flag -1): Enter alone takes it.
// Other rows keep line 3 as it is.
void rowDefaultLine(int row, GuideLines& g, DefaultText form = DefaultText::Plain);

// The row number of a guide key "txtInp" & row.
int rowOfKey(const std::string& key);

// What the guides of a window's input rows differ in.
struct InputRowGuide {
    DefaultText defaults = DefaultText::Plain;
    // The key compares in either case (GuideEntry::anyCase).
    bool anyCase = false;
    // The window's own lines of a row (and reference texts), when it has
    // more to say; run after the shared lines.
    std::function<void(int row, GuideLines& g)> more{};
};

// The guide entry of a window's input rows, key "txtInp" & row: line 1
// the enterRowLine of the window, line 3 its rowDefaultLine, then the
// window's own lines.
GuideEntry inputRowGuide(pm::Page& window, InputRowGuide options = {});

}  // namespace fw
