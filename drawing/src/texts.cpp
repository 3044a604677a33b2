/*
 * Writes text on a white ground, so that what was drawn there before does not show through. The
 * font style is set first, because the ground's width can depend on bold; then the box is filled
 * and the text printed, as the other order would cover the text. Page y grows downwards, so
 * subtracting a height moves up.
 */
#include "drawing/texts.h"

#include <algorithm>
#include <cmath>

#include "drawing/line_type.h"
#include "drawing/page_mapping.h"
#include "fw/state.h"
#include "label_text.h"
#include "page_output.h"
#include "pm/page.h"
#include "pm/text_metrics.h"

namespace drawing {

void gMoji(float Typ, float X, float Y, const std::string& Text) {
    gFont_Typ(Typ);
    const PagePoint p = textToPage(X, Y);
    const double w = kitTextWidth(Text, 10) * (pageFontBold() ? 1.1 : 1);
    out::fillBox({p.x, p.y + 0.001}, {p.x + w, p.y - 3}, pm::kWhite);
    out::text({p.x, p.y - 3}, Text);
    endTextStyle();
}

void gMoji_Covered(float Typ, float X, float Y, const std::string& Text) {
    gFont_Typ(Typ);
    const PagePoint p = textToPage(X, Y);
    const double size = fw::PubObj ? fw::PubObj->font().size : pm::FontSpec{}.size;
    const double w = kitTextWidth(Text, 10) * (pageFontBold() ? 1.1 : 1);
    const double top = p.y - 3;
    // The two width measures can differ, so the larger one sets the ground.
    out::fillBox({p.x, top + pm::textHeight(size)}, {p.x + std::max(w, pm::textWidth(Text, size)), top}, pm::kWhite);
    out::text({p.x, top}, Text);
    endTextStyle();
}

void gMoji_Size(float Typ, float X, float Y, float Size, const std::string& Text) {
    double size = Size;
    if (size == 0) size = 10;
    // 0 has already become 10, so this lifts the remaining small sizes. A negative size of 8 or
    // more underlines: -12 prints at 12, underlined.
    if (std::fabs(size) < 8) size = 8;
    const double S = std::fabs(size);
    gFont_Typ(Typ);
    pm::Page* page = fw::PubObj;
    if (page) {
        page->setFontBold(Typ < 0);
        page->setFontUnderline(size < 0);
    }
    const PagePoint p = textToPage(X, Y);
    const double h = 0.28 * S, w = kitTextWidth(Text, S);
    out::fillBox({p.x, p.y + 0.2}, {p.x + w + 1.5, p.y - h}, pm::kWhite);
    // Without a page the ground is still filled, but no text follows.
    if (!page) return;
    const double before = page->font().size;
    page->setFontSize(S);
    out::text({p.x, p.y - h}, Text);
    page->setFontSize(before);
    page->setForeColor(pm::kBlack);
    page->setFontBold(false);
    page->setFontUnderline(false);
}

}  // namespace drawing
