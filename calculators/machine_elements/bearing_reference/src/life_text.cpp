/*
 * Turns a life or safety factor into display text and paints the word for an unlimited value over
 * a table cell.
 */
#include "bearing_reference/life_text.h"

#include <cmath>

#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/text.h"
#include "pm/page.h"

namespace bearing_reference {

std::string lifeText(float value) {
    if (std::isinf(value)) return "無限";
    return fw::NumText(fw::Pround_Sig(value, 3));
}

}  // namespace bearing_reference

namespace bearing_reference {

void writeUnlimited(float x1, float x2, float y, float height) {
    pm::Page* page = fw::PubObj;
    if (!page) return;
    // The white box is inset by 0.1 to 0.3 mm so the cell's rules stay visible.
    page->fillBox(x1 + 0.3, y + 0.1, x2 - 0.3, y + height - 0.3, pm::kWhite);
    fw::Moji_XY(0, x1 + 2, y + fw::Moji_H(10), 10, "無限");
}

}  // namespace bearing_reference
