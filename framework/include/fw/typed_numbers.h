#pragma once
#include <optional>
#include <string_view>

namespace pm {
class Control;
class Page;
}

// The numbers typed into boxes that single precision cannot hold. Read
// through Val and CSng, 1e50 would become infinity, shown as "1.#INF" and
// read back as 1, and 1e-50 would become 0; Val reads 1e400 as 0.
namespace fw {

// Val, with nothing for a number beyond the double range (which Val reads
// as 0).
std::optional<double> ValInRange(std::string_view text);

// The value of a typed text as single precision holds it: Val of the text,
// or nothing when that number does not fit a single: beyond its range
// (1e50, -1e50, 1E+39, 1e400) or a nonzero magnitude below the smallest
// normal single, FLT_MIN = 1.17549435E-38 (1e-45 would be kept as a
// subnormal of one bit, 1e-50 would become 0).
std::optional<float> singleValue(std::string_view text);

// Enter in a text box whose text has no singleValue: refused as Inp_NG
// refuses a value ("caption =  typed  です", the caption being txmX(i) of a
// box txtX(i); "typed  です" for a box without one), the box emptied and
// focused, the key dropped. The framework
// installs it as the page model's key filter, so no Enter handler of any
// window ever reads such a value.
void refuseUnfitEnter(pm::Control& box, int& key);

// The value in box wherever a handler reads it (a calculation, a button, a
// timer): singleValue of its text, 0 without a box. A number single
// precision cannot hold is refused as Enter refuses it (the same message,
// the box emptied and focused) and the event reading it ends there
// (pm::EventEnded, pm/event_ended.h), so nothing goes on with it.
float boxValue(pm::Control* box);
// boxValue of control name(index) of window.
float boxValue(pm::Page& window, std::string_view name, int index = -1);
// boxValue in double precision (Val of the text, after the same check), for
// a calculation in doubles.
double boxNumber(pm::Control* box);

}  // namespace fw
