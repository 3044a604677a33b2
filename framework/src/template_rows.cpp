/*
 * Checks one number typed into an indexed input box. templateRowEnter reads the box, writes the
 * number back in formatted form and then lets the check carried by the rows take it, refuse it or
 * ask about it; templateRowCheck sets limits by row number.
 */
#include "fw/template_rows.h"

#include <cmath>

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/fitted_text.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "pm/page.h"

namespace fw {

RowCheck templateRowCheck(int row, float v) {
    // NaN needs the isfinite test, since it would slip through v <= 0.
    if (!std::isfinite(v) || v <= 0) return RowCheck::Refused;
    float high = INFINITY;
    switch (row) {
        case 1:
        case 2: high = 1000; break;
        case 3: high = 10000; break;
        case 4:
        case 5: high = 100; break;
        default: return RowCheck::Taken;
    }
    // Outside 1 to high the value is only questioned: row 4 takes 100 but asks at 100.5 or 0.5.
    return v < 1 || v > high ? RowCheck::Confirm : RowCheck::Taken;
}

std::string dropLeadingBlanks(const std::string& text, int count) {
    // Stops at the first non-blank, so a count of 2 turns "   5" into " 5" and a digit is never
    // cut off.
    std::size_t n = 0;
    while (static_cast<int>(n) < count && n < text.size() && text[n] == ' ') ++n;
    return text.substr(n);
}

bool templateRowEnter(const TemplateRows& rows, int i) {
    pm::Control* box = rows.window ? rows.window->find(names::txtInp, i) : nullptr;
    if (!box || i < 1 || i > rows.rows) return false;
    beginRowEntry(*box, i, EmptyBox::Blank);
    const float v = CSng(Val(box->text()));
    // Str_Keta8's longest forms are wider than the narrow boxes: written smaller, whole.
    setFittedText(*box, dropLeadingBlanks(Str_Keta8(v), rows.droppedBlanks));
    switch (rows.check(i, v)) {
        case RowCheck::Refused: refuseAsTyped(i, v); return false;
        case RowCheck::Confirm: return confirmUnusual(i, v);
        case RowCheck::Taken: return true;
    }
    return false;
}

}  // namespace fw
