#pragma once
#include <string_view>

#include "pm/page.h"

// What the parts of the main window share among themselves.
namespace multi_series_fitter {

// The formula types optTyp(0..10): 0 all degrees, 1..5 one degree,
// 6 all log types, 7..10 one log type.
inline constexpr int kFirstLogType = 6;
inline constexpr int kLastType = 10;

// Builds the window's controls, then wires its events.
void design(pm::Page& p);
void wire(pm::Page& p);

// Control `name`(index) of Form1 (null when it lacks it).
pm::Control* ctl(std::string_view name, int index = -1);
void show(std::string_view name, int index, bool visible);
void setText(std::string_view name, int index, const std::string& text);
std::string text(std::string_view name, int index);
void focus(std::string_view name, int index = -1);

// The type chosen with optTyp, -1 for none.
int chosenType();

}  // namespace multi_series_fitter
