#include "table_fit/table_fit.h"

#include <algorithm>
#include <string>

#include "fw/form.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/table_printer.h"
#include "fw/tables.h"

namespace table_fit {

float fitColumns(std::vector<fw::PrintColumn>& columns, int first, int rows, float x0, float size) {
    int total = 0;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        fw::PrintColumn& c = columns[k];
        const int j = static_cast<int>(k) + first;
        if (j >= 1 && c.decimals >= 0 && j <= fw::O_.lastCol())
            for (int i = 1; i <= std::min(rows, fw::O_.lastRow()); ++i) {
                // The number with its sign room, and the gap before the next column.
                const std::string text = fw::NumTextSigned(fw::Pround(fw::O_(i, j), c.decimals));
                c.width = std::max(c.width, static_cast<int16_t>(text.size() + 1));
            }
        total += c.width;
    }
    const double room = fw::kFrameLineX - 2 - x0;
    while (size > 8 && total * fw::table_print::charWidth(size) > room) size -= 1;
    return size;
}

}  // namespace table_fit
