#pragma once
#include <functional>
#include <string>
#include <vector>

#include "fw/print_columns.h"

// The result lister of the coil-spring designers: R_ rows 1..Ri_MAX
// printed as a ruled table under the window's figure, sorted by the chosen
// column, banded, ruled, with notes and one adopt button per row. What
// differs between the designers is a Listing.
namespace coil_springs {

// A text beside the table at (x0 + dx, y0 + dy).
struct TableNote {
    float dx = 0, dy = 0;
    double size = -10;  // negative: underlined
    float colour = 0;   // Moji_XY colour code
    std::string text{};
};

enum class SortMode {
    InPlace,  // R_ itself sorted (the order stays for the next listing)
    OnCopy,   // the printed copy sorted, R_ kept in calculation order
    None,
};

struct Listing {
    float x0 = 20, y0 = 60;
    // Print columns 1..n (element 0 is column 0, not printed).
    std::vector<fw::PrintColumn> columns{};
    // The value printed in column j of row i; empty: R_(i, j).
    std::function<float(int row, int column)> value{};
    SortMode sort = SortMode::InPlace;
    // Rows beyond this are dropped before sorting (0: no cap).
    int rowCap = 0;
    // Rules above rows: where the sort column changes for these sort keys;
    // where its whole part changes for these; above every fifth row for the
    // other keys.
    std::vector<int> ruleWhereChanged{};
    std::vector<int> ruleWhereWholeChanged{};
    // Instead of rules: half a row of space before every fifth row.
    bool halfRowEveryFive = false;
    std::vector<TableNote> notes{};
    // Redraws the window's figure (clearing the page and the adopt buttons).
    std::function<void()> figure{};
    int headLines = 2;
    float fontSize = 10;
};

// Prints the table sorted by R_ column sortKey (0: as calculated), with the
// adopt buttons when adopt and more than one row. Nothing to list: the
// message "プリントする結果がありません" alone, the page as it was; returns
// false.
bool listResults(const Listing& listing, int sortKey, bool adopt);

// The adopt click on optUse(i): the window's guide "optUse", row i red,
// and the table listed again with its adopt buttons.
void adoptRow(int i, const std::function<void(const std::string&)>& sousa, const std::function<void()>& relist);

// The compression-spring table of a designer (columns P2 .. free length).
Listing compressionListing(std::function<void()> figure);
// The short compression-spring column set: d, Dc, N, H2, H1, Hf, Hf/Dc at
// (30, 45), half a row of space every fifth row.
Listing compressionShortListing(std::function<void()> figure);
// The extension-spring table (columns P2 .. fitted length), the printed copy
// sorted.
Listing extensionListing(std::function<void()> figure);

}  // namespace coil_springs
