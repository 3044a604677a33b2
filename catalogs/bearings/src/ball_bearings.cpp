/*
 * Turns the compiled-in text rows of six ball bearing series into tables of numbers. One list ties
 * each series number to its table and its rows: loading walks it twice, first to empty the tables,
 * then to append and convert the rows, and the lookup by series number searches the same list. The
 * tables hold no bearings until d_BeaBa has run, and a registered reset empties them again.
 */
#include "catalogs/ball_bearings.h"

#include <span>
#include <string_view>

#include "catalogs/ball_bearing_rows.h"
#include "fw/rounding.h"
#include "resets/registry.h"

namespace catalogs {

CatalogTable BeaBa60_("BeaBa60_", 32, 12);
CatalogTable BeaBa62_("BeaBa62_", 32, 12);
CatalogTable BeaBa63_("BeaBa63_", 32, 12);
CatalogTable BeaBa67_("BeaBa67_", 32, 12);
CatalogTable BeaBa68_("BeaBa68_", 32, 12);
CatalogTable BeaBa69_("BeaBa69_", 32, 12);

namespace {
// Empty until a program loads the catalog.
void clearBallBearings() {
    for (CatalogTable* t : {&BeaBa60_, &BeaBa62_, &BeaBa63_, &BeaBa67_, &BeaBa68_, &BeaBa69_}) t->clear();
}
RESETS_ENTRY("ball bearing catalog", resets::Layer::Catalogs, &clearBallBearings);
}  // namespace

namespace {

struct Series {
    int number;
    CatalogTable& table;
    std::span<const std::string_view> rows;
};

// clang-format off
const Series kSeries[] = {
    {60, BeaBa60_, ballBearingRows60}, {62, BeaBa62_, ballBearingRows62}, {63, BeaBa63_, ballBearingRows63},
    {67, BeaBa67_, ballBearingRows67}, {68, BeaBa68_, ballBearingRows68}, {69, BeaBa69_, ballBearingRows69},
};
// clang-format on

struct Field {
    // Positions count from 1: {6, 3} is the bore in characters 6 to 8.
    int start, length;
};
// Columns 1..12 of a bearing row.
constexpr Field kFields[] = {{1, 4},  {6, 3},  {10, 3}, {14, 2}, {17, 3}, {21, 6},
                             {28, 6}, {35, 6}, {42, 6}, {49, 6}, {56, 6}, {63, 5}};

// Catalog kN to the kgf the tables hold.
float kgf(float kN) { return fw::Pround_Sig(1000.0 * kN / 9.8, 3); }

void load(const Series& s) {
    for (std::string_view row : s.rows) {
        const int r = addItem(s.table, static_cast<float>(s.number));
        // Column 0 is not in the text, so column j is described by entry j - 1.
        for (int j = 1; j <= 12; ++j) s.table(r, j) = fw::fieldNumber(row, kFields[j - 1].start, kFields[j - 1].length);
        // 6204: 12.8 kN gives 1306.1, stored as 1310.
        s.table(r, 6) = kgf(s.table(r, 6));
        s.table(r, 7) = kgf(s.table(r, 7));
        // The outer ring's static break load, the product taken in single precision.
        const float P1 = 180.0f * s.table(r, 9);
        // 6204: 180 x 6.19 = 1114.2, stored as 1114 over the factor read from the row.
        s.table(r, 9) = fw::Pround_Sig(P1, 4);
    }
}

}  // namespace

void d_BeaBa() {
    for (const Series& s : kSeries) {
        // Without this a second load would append behind the rows of the first.
        s.table.clear();
        s.table(0, 1) = 12;
    }
    for (const Series& s : kSeries) load(s);
}

const CatalogTable* ballBearingSeries(int series) {
    for (const Series& s : kSeries)
        if (s.number == series) return &s.table;
    return nullptr;
}

}  // namespace catalogs
