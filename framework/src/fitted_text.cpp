#include "fw/fitted_text.h"

#include <algorithm>
#include <string_view>

#include "pm/text_metrics.h"

namespace fw {

void setFittedText(pm::Control& box, const std::string& text, double size) {
    // The box's border and inner margins take this much of its width.
    constexpr double kMargins = 1.5;
    box.setText(text);
    const double room = box.width() - kMargins;
    // A right-aligned box's leading blanks (Str_Keta8's padding) may run
    // off its left edge unseen.
    std::string_view shown = text;
    if (box.align() == pm::TextAlign::Right) shown.remove_prefix(std::min(shown.find_first_not_of(' '), shown.size()));
    const double wide = pm::textWidth(shown, size);
    box.setFontSize(wide > room && room > 0 ? std::max(size * room / wide, std::min(size, kLeastFittedFontSize))
                                            : size);
}

}  // namespace fw
