/*
 * Fills the chain table by cutting fixed-width text rows into numbers. d_Chain_RS makes three
 * passes over the dimension, sprocket and capacity rows, which are matched purely by position, so
 * the three sets must keep the same chain order. Field lists say which characters go to which
 * column; converted, rounded and computed columns are handled apart.
 */
#include "chains/chain_catalog.h"

#include <cmath>
#include <cstddef>
#include <span>
#include <string_view>

#include "chains/chain_rows.h"
#include "fw/convert.h"
#include "fw/fixed_fields.h"
#include "fw/rounding.h"
#include "resets/registry.h"

namespace chains {

fw::Table2<float> Chain_("Chain_", 15, 25);

namespace {
// Empty until a program loads the catalog.
void clearChains() { Chain_.clear(); }
RESETS_ENTRY("chain catalog", resets::Layer::Catalogs, &clearChains);
}  // namespace

namespace {

// Start is the character position counted from 1, as in the layouts given with the rows.
struct Field {
    int column, start, length;
};

constexpr Field kDimensionFields[] = {{1, 1, 3},  {2, 5, 7},  {3, 13, 6}, {4, 20, 5}, {5, 26, 4},
                                      {6, 31, 5}, {7, 37, 5}, {8, 43, 5}, {9, 49, 5}};
// Kept out of the list because it is converted: 3.63 for No. 40 gives 370.4 and is stored as 370.
constexpr Field kLoadKN{10, 55, 5};
constexpr Field kSprocketFields[] = {{11, 5, 6},  {12, 13, 6}, {13, 20, 4}, {14, 25, 4},
                                     {15, 30, 4}, {17, 35, 4}, {20, 46, 2}};
constexpr Field kRollerLoad{19, 40, 5};
constexpr Field kCapacityFields[] = {{21, 5, 10}, {22, 16, 6}, {23, 23, 5}, {24, 29, 10}, {25, 40, 10}};

float read(std::string_view row, const Field& f) { return fw::fieldNumber(row, f.start, f.length); }

void store(int r, std::string_view row, std::span<const Field> fields) {
    for (const Field& f : fields) Chain_(r, f.column) = read(row, f);
}

// Int(k * No * 10 + 0.5) / 10: the drawing constants of columns 16 and 18.
float drawingConstant(double k, float No) { return fw::CSng(std::floor(k * No * 10 + 0.5) / 10); }

}  // namespace

void d_Chain_RS() {
    Chain_.clear();
    int n = 0;
    for (std::string_view row : chainDimensionRows) {
        ++n;
        store(n, row, kDimensionFields);
        // The catalog's kN, held in kgf to three significant digits.
        Chain_(n, kLoadKN.column) = fw::Pround_Sig(read(row, kLoadKN) / 9.8 * 1000, 3);
    }
    n = 0;
    for (std::string_view row : chainSprocketRows) {
        ++n;
        store(n, row, kSprocketFields);
        // Relies on the first pass having filled column 1; the sprocket rows' own number is not
        // read.
        const float No = Chain_(n, 1);
        // For No. 40, 0.1578 * 40 * 10 + 0.5 = 63.62 is cut to 63 and gives 6.3; column 18 gives
        // 13.4 the same way.
        Chain_(n, 16) = drawingConstant(0.1578, No);
        Chain_(n, 18) = drawingConstant(0.3356, No);
        Chain_(n, kRollerLoad.column) = fw::Pround_Sig(read(row, kRollerLoad), 3);
        Chain_(0, 0) = static_cast<float>(n);
    }
    n = 0;
    for (std::string_view row : chainCapacityRows) {
        ++n;
        store(n, row, kCapacityFields);
        Chain_(0, 0) = static_cast<float>(n);
        Chain_(0, 1) = 25;
    }
}

}  // namespace chains
