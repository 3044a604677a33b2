#pragma once
#include "pm/page.h"

// The window of Kq: the four lengths and the division count as design
// texts, read once when the window loads, and the sorted points printed on
// the page.
namespace Kq {

// Subject of the window caption.
inline constexpr const char* kTitle = "材料力学";

// Prints Kq_(1..Kq_(0)) from y = 20 mm, the index at character column 30
// and the point at column 40, then after an empty line "Kq_(0) = " and the
// count at column 30. Numbers in their Str form.
void Kq_Print();

// Form1: txtU12 "1000", txtU14 "3000", txtU15 "3523", txtNkq "32" with
// their labels; cmdPrint "Print" (the page image to the printer) and
// cmdEnd "End" (ends the program).
extern pm::Page Form1;

}  // namespace Kq
