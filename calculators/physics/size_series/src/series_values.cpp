// The values of the catalog and built-in series, and the demonstration
// value of the typed list.
#include <algorithm>
#include <cmath>
#include <vector>

#include "catalogs/ball_bearings.h"
#include "cylinders/cylinder_catalog.h"
#include "fw/rounding.h"
#include "size_series/base_series.h"

namespace size_series {

namespace {

// Rows 1..(0, 0) of one column of a catalog table, no more than it has rows.
std::vector<float> column(const catalogs::CatalogTable& table, int col, int rows) {
    std::vector<float> out;
    const int last = std::min(rows, table.lastRow());
    for (int i = 1; i <= last; ++i) out.push_back(table(i, col));
    return out;
}

int rowCount(const catalogs::CatalogTable& table) {
    if (table.lastRow() < 0) return 0;
    const float n = table(0, 0);
    return std::isfinite(n) && n > 0 ? static_cast<int>(n) : 0;
}

// The cylinder bores are always the first ten rows, whatever the table
// counts.
constexpr int kCylinderRows = 10;
constexpr int kShaftCount = 25;

}  // namespace

float shaftDiameter(int i) {
    if (i <= 10) return 5.0f * static_cast<float>(i);
    const int units = i % 10;
    return static_cast<float>(10 * units + (i <= 19 ? 50 : 150));
}

std::vector<float> catalogSeries(int option) {
    switch (option) {
        case kBores: return column(catalogs::BeaBa62_, 2, rowCount(catalogs::BeaBa62_));
        case kOutside62: return column(catalogs::BeaBa62_, 3, rowCount(catalogs::BeaBa62_));
        case kOutside63: return column(catalogs::BeaBa63_, 3, rowCount(catalogs::BeaBa63_));
        case kCylinders: return column(cylinders::Cyl_1_, 1, kCylinderRows);
        case kShafts: {
            std::vector<float> out;
            for (int i = 1; i <= kShaftCount; ++i) out.push_back(shaftDiameter(i));
            return out;
        }
        default: return {};
    }
}

float demoValue(double r, const std::vector<float>& listed) {
    if (listed.empty()) return 80;
    float v = std::floor(fw::Pround_Sig(199 * r + 1, 2));
    if (listed.size() >= 2)
        for (float x : listed)
            if (v == x) v += 1;
    return v;
}

}  // namespace size_series
