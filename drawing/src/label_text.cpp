/*
 * Estimates label widths and puts the page's text style back, doing nothing when there is no page.
 */
#include "label_text.h"

#include "fw/state.h"
#include "pm/page.h"
#include "pm/text_metrics.h"

namespace drawing {

double kitTextWidth(const std::string& text, double size) {
    // Counts code points, not bytes: four characters at size 10 give 7.4.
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

}  // namespace drawing
