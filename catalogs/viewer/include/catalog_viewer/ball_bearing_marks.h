#pragma once

// Rows of a ball-bearing page that break the catalog's rising order.
namespace catalog_viewer {

// Drawn in red below a page with marked rows.
inline constexpr const char* kSmallerRowNote = "赤色は 赤色のﾃﾞｰﾀの中に 青色のﾃﾞｰﾀより小さいﾃﾞｰﾀの 存在する時";

// For print rows i = 2..n of O_ and columns 1..lastColumn: where a value of
// row i - 1 exceeds the one of row i, row i - 1 turns blue (Row_Color 3) and
// row i red (1). Rows are visited in order, so a row red against the one
// above turns blue when the one below is smaller still. Returns whether a
// row was marked.
bool markSmallerRows(int n, int lastColumn);

}  // namespace catalog_viewer
