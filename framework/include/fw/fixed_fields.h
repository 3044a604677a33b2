#pragma once
#include <cstddef>
#include <span>
#include <string_view>

#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/table.h"

// Reading compiled-in catalog rows, whose fields sit at fixed character
// positions (1-based start, length). Every catalog loader reads through
// these, so a field is read the same way everywhere.
namespace fw {

// The characters of the field; a field that runs past the end of the row is
// cut there, one that starts beyond it is empty.
inline std::string_view fieldText(std::string_view row, int start, int length) {
    if (start < 1 || length <= 0) return {};
    const auto first = static_cast<std::size_t>(start - 1);
    if (first >= row.size()) return {};
    return row.substr(first, static_cast<std::size_t>(length));
}

// The field read as a number the way Val reads it: blanks skipped, an empty
// or all-blank field is 0.
inline double fieldVal(std::string_view row, int start, int length) { return Val(fieldText(row, start, length)); }

// The same, stored as a single-precision catalog cell.
inline float fieldNumber(std::string_view row, int start, int length) { return CSng(fieldVal(row, start, length)); }

// Where a field of a row goes: the table column and its characters.
struct TextField {
    int column, start, length;
};

// Stores each field of the row into its column of table row r.
inline void storeFields(Table2<float>& table, int r, std::string_view row, std::span<const TextField> fields) {
    for (const TextField& f : fields) table(r, f.column) = fieldNumber(row, f.start, f.length);
}

}  // namespace fw
