/*
 * Colours neighbouring table rows where a value falls from one row to the next.
 */
#include "catalog_viewer/ball_bearing_marks.h"

#include "fw/table_printer.h"
#include "fw/tables.h"

namespace catalog_viewer {
namespace {

constexpr int16_t kRed = 1;
constexpr int16_t kBlue = 3;

}  // namespace

// Needs O_ filled first. Later pairs overwrite earlier colours: 5, 4, 3 leaves blue, blue, red.
bool markSmallerRows(int n, int lastColumn) {
    bool marked = false;
    for (int i = 2; i <= n; ++i) {
        for (int j = 1; j <= lastColumn; ++j) {
            if (fw::O_(i - 1, j) > fw::O_(i, j)) {
                fw::Row_Color(i - 1) = kBlue;
                fw::Row_Color(i) = kRed;
                marked = true;
            }
        }
    }
    return marked;
}

}  // namespace catalog_viewer
