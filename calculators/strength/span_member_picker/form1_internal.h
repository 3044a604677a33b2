#pragma once
#include <string_view>

// Routines the window's source files share and nothing outside calls.
namespace span_member_picker {

// Shows or hides control `name` (index, -1 for a single control) of Form1.
void show(std::string_view name, int index, bool visible);
// Enter in input row i (1..6): the value checked and stored, the next step.
void inputRowEnter(int i);
// The value of input row i as its box reads (0 for an empty box).
float rowValue(int i);
// Whether row i refuses value v outright: a negative length or allowance, a
// zero span, a number beyond the single range.
bool refusedRowValue(int i, float v);

}  // namespace span_member_picker

namespace span_member_picker {

// cmdPrint(k) Click: the result list in order k (1 material, 2 price), the
// adoption cleared.
void chooseOrder(int k);
// optUse(1..last) unset.
void unsetAdoptOptions(int last);
// mnu_Form1(n) Click.
void menu(int n);

}  // namespace span_member_picker
