/*
 * Chooses column widths, font size and position for a screw listing so that it fits between two
 * limits on the page. planListing gives way in steps: designed widths widened where the contents
 * need it, then bare fitted widths at the same size, then fitted widths at smaller sizes, and last
 * it shifts the table left. The widths are measured from the cells themselves, so the tables must
 * be filled before planning.
 */
#include "ball_screws/listing_columns.h"

#include <algorithm>

#include "fw/column_fit.h"
#include "fw/table_printer.h"

namespace ball_screws {

int fittedColumnWidth(int c, int n, bool textColumn, double fontSize, int decimals,
                      std::initializer_list<std::string_view> heads) {
    // Zeros of a screw listing are left blank.
    const fw::ColumnLook look{.textColumn = textColumn, .decimals = decimals, .zerosShown = false, .fontSize = fontSize};
    return fw::fittedColumnWidth(c, 1, n, look, std::span<const std::string_view>(heads.begin(), heads.size()));
}

double printedTableWidth(int characters, double fontSize) {
    const double M = fw::table_print::charWidth(fontSize);
    // At a character width of 2 mm, 50 characters take 1.6 + 0.5 + 100 = 102.1 mm.
    return 0.8 * M + 0.5 + M * characters;  // the printer's first rule stands 0.8 M + 0.5 right of its x
}

ListingPlan planListing(std::span<const ListingColumn> columns, int n, int decimals, float fontSize,
                        std::span<const float> smallerSizes, const ListingRoom& room) {
    const int count = static_cast<int>(columns.size());
    // Each column as wide as it needs at a size: the room a cell keeps
    // from its rules is millimetres, more characters at a smaller size.
    auto fittedAt = [&](float size, int& total) {
        // One extra element lets widths be indexed by column number from 1.
        std::vector<int16_t> fitted(count + 1);
        total = 0;
        for (int j = 1; j <= count; ++j) {
            const ListingColumn& c = columns[j - 1];
            fitted[j] = static_cast<int16_t>(fittedColumnWidth(j, n, j == 1, size, decimals, {c.line1, c.line2}));
            total += fitted[j];
        }
        return fitted;
    };
    int fittedTotal = 0, widenedTotal = 0;
    std::vector<int16_t> fitted = fittedAt(fontSize, fittedTotal), widened(count + 1);
    for (int j = 1; j <= count; ++j) {
        widened[j] = static_cast<int16_t>(std::max(columns[j - 1].width, int{fitted[j]}));
        widenedTotal += widened[j];
    }
    const double space = room.right - room.leftmost;
    ListingPlan plan{.widths = widened, .fontSize = fontSize};
    int characters = widenedTotal;
    if (printedTableWidth(widenedTotal, fontSize) > space) {
        plan.widths = fitted;
        characters = fittedTotal;
        if (printedTableWidth(fittedTotal, fontSize) > space)
            for (float size : smallerSizes) {
                // The plan is overwritten on each pass, so the last size stands when none fits;
                // with no smaller sizes the fitted plan at fontSize remains.
                plan.fontSize = size;
                plan.widths = fittedAt(size, characters);
                if (printedTableWidth(characters, size) <= space) break;
            }
    }
    const double left = room.right - printedTableWidth(characters, plan.fontSize);
    // With right 195, a 180 mm table, preferred 20 and leftmost 5, x is 15. A table too wide even
    // at leftmost starts there and runs past right. std::clamp requires leftmost <= preferred.
    plan.left = static_cast<float>(std::clamp(left, double{room.leftmost}, double{room.preferred}));
    return plan;
}

}  // namespace ball_screws
