#pragma once
#include <functional>
#include <string>

namespace pm {
class Page;
}

// The value rows of the suite's window template: the usual ranges of rows
// 1..5 that the template's programs share, and the narrow value boxes that
// show a row's Str_Keta8 text without its leading blanks.
namespace fw {

// What Enter does with a typed value: refuse it (Inp_NG), take it only when
// confirmed (Inp_Chk_OK), or take it.
enum class RowCheck { Taken, Confirm, Refused };

// Rows 1 and 2 usual from 1 to 1000, row 3 from 1 to 10000, rows 4 and 5
// from 1 to 100; other rows have no usual range. Zero, negative values and
// what is not a finite number are refused in every row.
RowCheck templateRowCheck(int row, float v);

// The text without up to `count` leading blanks: what a narrow box keeps of
// a right-aligned number text. Only blanks go, so no digit of a long number
// is ever cut off.
std::string dropLeadingBlanks(const std::string& text, int count);

// What the template windows' rows differ in.
struct TemplateRows {
    pm::Page* window = nullptr;
    int rows = 0;
    // Leading blanks of Str_Keta8 the narrow value boxes leave out.
    int droppedBlanks = 0;
    std::function<RowCheck(int row, float v)> check = templateRowCheck;
};

// Enter in value row i of the window: beginRowEntry; the box := its
// value's Str_Keta8 text without the dropped blanks; a refused value gets
// refuseAsTyped, an unusual one confirmUnusual. Returns whether the value
// was taken: the window's guidance then moves on.
bool templateRowEnter(const TemplateRows& rows, int i);

}  // namespace fw
