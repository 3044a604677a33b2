#pragma once
#include <functional>
#include <string>
#include <vector>

#include "fw/guidance.h"
#include "pm/page.h"

// What the windows that size a chain drive from its load share: the guide
// lines of their choices and closing steps, and the Enter of an input row.
namespace chain_service {

// The guide lines asking for one of the option circles of what.
std::function<void(const std::string&, fw::GuideLines&)> chooseLines(const std::string& what);

// The guides once every input is in: "End_Inp" (to the start button),
// "End" and "optUse" (to the menu bar).
std::vector<fw::GuideEntry> closingGuides();

// Enter in input row i of window: an empty box or a zero takes the row's
// default, the box shows the value in the 8-column form; a negative or
// unreadable value is refused, one that usual(i, v) does not take is asked
// about. Returns whether the value was taken.
bool takeRowValue(pm::Page& window, int i, const std::function<bool(int i, float v)>& usual);

}  // namespace chain_service
