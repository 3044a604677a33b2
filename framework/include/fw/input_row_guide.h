#pragma once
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

}  // namespace fw
