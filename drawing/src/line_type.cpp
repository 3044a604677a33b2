/*
 * Decodes the number that selects how something is drawn: the whole part holds the kind, the
 * decimals the pen or font. Drawing routines set the pen with gPen_Typ, read the kind through
 * typKind, and finish with gPen_Reset so the settings do not carry over. The sign is dropped here
 * except for text, where it asks for underlining.
 */
#include "drawing/line_type.h"

#include <algorithm>
#include <cmath>

#include "drawing/kit_state.h"
#include "drawing/page_mapping.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/pen.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "pm/page.h"

namespace drawing {
namespace {

// Spreads 0 to 9 over 0 to 256: 5 gives 142.
int16_t component(int digit) { return fw::CInt(digit * 256.0 / 9.0); }

}  // namespace

float typDecimals(float Typ) { return fw::Pround(fw::Frac_Part(std::fabs(Typ)), 4); }

TypKind typKind(float Typ) {
    TypKind k;
    // 12.999 gives whole 12, units 2, tens 1 and hundreds 0.
    k.whole = fw::FixLong(std::fabs(static_cast<double>(Typ)));
    k.units = static_cast<int>(k.whole % 10);
    k.tens = static_cast<int>(k.whole / 10 % 10);
    k.hundreds = static_cast<int>(k.whole / 100 % 10);
    return k;
}

void gPen_Typ(float Typ) {
    fw::gRed = component(fw::Keta_N(Typ, 1));
    fw::gGreen = component(fw::Keta_N(Typ, 2));
    fw::gBlue = component(fw::Keta_N(Typ, 3));
    pm::Page* page = fw::PubObj;
    if (!page) return;
    // A style digit outside 1 to 6 leaves the page's style as it was; the colour above is set even
    // without a page.
    const int style = fw::Keta_N(Typ, 5);
    if (style >= 1 && style <= 6) page->setDrawStyle(static_cast<pm::LineStyle>(style));
    page->setDrawWidth(std::max<int>(1, fw::Keta_N(Typ, 4)));
}

void gPen_Reset() {
    Gc_Thick = false;
    fw::Pen_Reset();
}

namespace {

float fontDecimals(float Typ) {
    const float f = typDecimals(Typ);
    return f == 0 ? 0.0001f : f;
}

}  // namespace

bool typBold(float Typ) { return fw::Keta_N(fontDecimals(Typ), 4) > 1; }

void gFont_Typ(float Typ) {
    scaleOrOne();
    const float f = fontDecimals(Typ);
    const int r = fw::Keta_N(f, 1), g = fw::Keta_N(f, 2), b = fw::Keta_N(f, 3);
    pm::Page* page = fw::PubObj;
    if (!page) return;
    if (Typ < 0) page->setFontUnderline(true);
    if (typBold(Typ)) page->setFontBold(true);
    // Color_N(9) stays for the mixtures not listed below, such as red with green, and when all
    // three digits are 0.
    pm::Colour colour = fw::Color_N(9);
    if (r > 0 && g == 0 && b == 0) colour = fw::Color_N(1);
    if (g > 0 && r == 0 && b == 0) colour = fw::Color_N(2);
    if (b > 0 && r == 0 && g == 0) colour = fw::Color_N(3);
    if (r > 0 && b > 0 && g == 0) colour = fw::Color_N(8);
    page->setForeColor(colour);
}

}  // namespace drawing
