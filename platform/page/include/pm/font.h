#pragma once
#include <string>

namespace pm {

// The page font every page starts with.
inline const std::string kPageFont = "ＭＳ ゴシック";
// Its vertical variant: the same glyphs laid out top to bottom.
inline const std::string kPageFontVertical = "@ＭＳ ゴシック";

struct FontSpec {
    std::string name = kPageFont;
    double size = 9.75;  // points
    bool bold = false;
    bool underline = false;

    bool vertical() const { return !name.empty() && name[0] == '@'; }
    bool operator==(const FontSpec&) const = default;
};

}  // namespace pm
