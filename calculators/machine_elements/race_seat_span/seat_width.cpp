#include <cmath>
#include <string>

#include "catalogs/ball_bearings.h"
#include "fw/column_fit.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "race_seat_span.h"

namespace race_seat_span {

namespace {

// The catalog holds Cor in kgf.
constexpr float kNewtonsPerKgf = 9.8f;
constexpr int kRows = 32;

struct Column {
    const char* head1;
    const char* head2;
    int16_t decimals, width;
    float band;
};
// clang-format off
constexpr Column kColumns[] = {
    {" No.",  "   ", 0, 6, .997f},
    {"内径",  " mm", 0, 5, 0},
    {"外径",  " mm", 0, 5, .989f},
    {"  Cor", "  N", 0, 8, .989f},
    {"Bb",    "mm ", 0, 4, .989f},
    {" Bh",   " mm", 1, 6, .899f},
    {"Bh/Bb", "%  ", 1, 7, .899f},
    {" No.",  "  ",  0, 6, .997f},
    {"外径",  " mm", 0, 5, .989f},
    {"  Cor", "  N", 0, 8, .989f},
    {"Bb",    "mm ", 0, 4, .989f},
    {" Bh",   " mm", 1, 6, .899f},
    {"Bh/Bb", "%  ", 1, 8, .899f},
};
// clang-format on

// One series into columns first.. : designation, (bore), D, Cor in N, B,
// Bh and Bh as a percentage of B.
void fillSeries(const catalogs::CatalogTable& t, int first, bool withBore, float pressure) {
    for (int j = 1; j <= kRows; ++j) {
        const float D = t(j, 3), B = t(j, 4), CorN = kNewtonsPerKgf * t(j, 7);
        const float Bh = seatWidth(CorN, D, pressure);
        int col = first;
        fw::O_(j, col++) = t(j, 1);
        if (withBore) fw::O_(j, col++) = t(j, 2);
        fw::O_(j, col++) = D;
        fw::O_(j, col++) = CorN;
        fw::O_(j, col++) = B;
        fw::O_(j, col++) = Bh;
        fw::O_(j, col) = B > 0 ? 100 * Bh / B : 0;
    }
}

}  // namespace

float seatWidth(float CorN, float D, float pressure) {
    const float area = pressure * D;
    return area > 0 ? 2 * CorN / area : 0;
}

bool widthsRepresentable(float pressure) {
    for (const catalogs::CatalogTable* t : {&catalogs::BeaBa62_, &catalogs::BeaBa63_})
        for (int j = 1; j <= kRows; ++j)
            if (!std::isfinite(seatWidth(kNewtonsPerKgf * (*t)(j, 7), (*t)(j, 3), pressure))) return false;
    return true;
}

void fillSeatTable(float pressure) {
    fillSeries(catalogs::BeaBa62_, 1, true, pressure);
    fillSeries(catalogs::BeaBa63_, 8, false, pressure);
    for (int col = 1; col <= 13; ++col) {
        const Column& c = kColumns[col - 1];
        fw::Head_Txt(1, col) = c.head1;
        fw::Head_Txt(2, col) = c.head2;
        fw::Col_Keta(col) = c.decimals;
        fw::Col_Width(col) = c.width;
        fw::Col_Band(col) = c.band;
    }
    for (int row = 1; row <= kRows; row += 4) fw::Row_Space(row) = .5f;
    // Near-zero pressures give seat widths of many digits: the columns
    // widen to hold them.
    fw::fitColumnWidths(1, 13, 1, kRows, 2, kTableFontSize);
}

float seatTableFontSize(float room) {
    float width = 0;
    for (int col = 1; col <= 13; ++col) width += fw::Col_Width(col);
    // Whole points, as the printer counts them, down to its smallest.
    float size = kTableFontSize;
    while (size > 8 && width * fw::table_print::charWidth(size) > room) --size;
    return size;
}

}  // namespace race_seat_span
