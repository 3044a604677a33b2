#include "ball_screws/listing_columns.h"

#include "fw/column_fit.h"

namespace ball_screws {

int fittedColumnWidth(int c, int n, bool textColumn, double fontSize, int decimals,
                      std::initializer_list<std::string_view> heads) {
    // Zeros of a screw listing are left blank.
    const fw::ColumnLook look{.textColumn = textColumn, .decimals = decimals, .zerosShown = false, .fontSize = fontSize};
    return fw::fittedColumnWidth(c, 1, n, look, std::span<const std::string_view>(heads.begin(), heads.size()));
}

}  // namespace ball_screws
