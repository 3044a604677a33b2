#pragma once
#include <span>
#include <string>

#include "pm/page.h"

// The input rows of the size-series windows: caption txmInp(i) and value
// txtInp(i), row 0 the heading "項目" / "数値".
namespace size_series {

struct InputRow {
    const char* caption;
    const char* value;  // design text: the default Form_Ini takes
};

// Rows 0..n at (left, top), 5.3 mm apart.
void addInputRows(pm::Page& p, std::span<const InputRow> rows, double left, double top);

// Enter in row i, before its own checks: Obj_Txm/Obj_Txt := the rows, the
// guide lines 5..9 hidden, the box white, an empty box given its default
// (guidance mode or Inp_Def_Flag -1), its text rewritten by Str_Keta8.
// Returns the value.
float takeRow(pm::Page& p, int i);
// Value of row i as it stands (0 when the page lacks it).
float rowValue(pm::Page& p, int i);
// Focus to the first empty row of 1..n; false when none is empty.
bool focusFirstEmpty(pm::Page& p, int n);
// Rows 1..n refilled with their defaults (before a reload: Form_Ini takes
// them again), or emptied.
void fillRowsWithDefaults(pm::Page& p, int n);
void emptyRows(pm::Page& p, int n);
// "現在 " & caption(i) & relation & caption(k) & " です", captions trimmed.
std::string comparePrompt(pm::Page& p, int i, const std::string& relation, int k);
// Refuses row i with the prompt (whatever the sign of its value).
void refuseRow(int i, const std::string& prompt);

}  // namespace size_series
