#pragma once
#include <string>

// The one rule by which a value becomes the text a page, a table cell, a
// box or a label shows, given the decimals the page shows it with.
//
// - The value rounded to `decimals` (Pround; negative rounds to tens,
//   hundreds...) is shown when that is within 1 % of it (49.5 at 0
//   decimals is 50, 1.01 % off; 50.5 is 51, .99 % off, and stays "51").
// - Otherwise (a non-zero value rounded to 0, its leading digit changed,
//   too few digits left) it is shown to three significant digits, in the
//   general form of NumText: E notation where that is shorter (6.48E-06 at
//   5 decimals is "6.48E-06", not "1E-05"; .106 at 1 decimal is ".106").
// - A zero before the point is given only to a plain text that starts
//   with a point (".5" -> "0.5"), never to an E-notation text.
namespace fw {

// The value the rule shows.
float ShownValue(double x, int decimals);

// ".5", "-.5", "6.48E-06".
std::string ShownNumber(double x, int decimals);
// One blank before a value that is not negative (" .5", "-.5").
std::string ShownNumberSigned(double x, int decimals);
// With the zero before the point: "0.5", "-0.5", "6.48E-06".
std::string ShownNumberLed(double x, int decimals);

// A number text given its zero before the point where it starts (after
// blanks and a minus sign) with the point: " .35" -> " 0.35", "-.5" ->
// "-0.5"; "5E-05", "12.5" and texts that are no number stay as they are.
std::string ZeroBeforePoint(std::string text);

}  // namespace fw
