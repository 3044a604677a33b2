#include "drawing/texts.h"

#include <cmath>

#include "drawing/line_type.h"
#include "drawing/page_mapping.h"
#include "fw/pen.h"
#include "fw/state.h"
#include "page_output.h"
#include "pm/page.h"
#include "pm/text_metrics.h"
#include "text_width.h"

namespace drawing {

double kitTextWidth(const std::string& text, double size) {
    return 1.85 * static_cast<double>(pm::codePoints(text).size()) * size / 10;
}

void endTextStyle() {
    if (!fw::PubObj) return;
    fw::PubObj->setForeColor(pm::kBlack);
    fw::PubObj->setDrawWidth(1);
    fw::PubObj->setFontBold(false);
    fw::PubObj->setFontUnderline(false);
}

bool pageFontBold() { return fw::PubObj && fw::PubObj->font().bold; }

void gMoji(float Typ, float X, float Y, const std::string& Text) {
    gFont_Typ(Typ);
    const PagePoint p = textToPage(X, Y);
    const double w = kitTextWidth(Text, 10) * (pageFontBold() ? 1.1 : 1);
    out::fillBox({p.x, p.y + 0.001}, {p.x + w, p.y - 3}, pm::kWhite);
    out::text({p.x, p.y - 3}, Text);
    endTextStyle();
}

void gMoji_Size(float Typ, float X, float Y, float Size, const std::string& Text) {
    double size = Size;
    if (size == 0) size = 10;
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
    if (page) {
        const double before = page->font().size;
        page->setFontSize(S);
        out::text({p.x, p.y - h}, Text);
        page->setFontSize(before);
    }
    if (page) {
        page->setForeColor(pm::kBlack);
        page->setFontBold(false);
        page->setFontUnderline(false);
    }
}

}  // namespace drawing
