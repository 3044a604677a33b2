/*
 * Writes a sheet's texts in array order through fw::Moji_XY, on fw::PubObj.
 */
#include "bearing_reference/sheet_texts.h"

#include "fw/text.h"

namespace bearing_reference {

void writeTexts(std::span<const SheetText> texts) {
    for (const SheetText& t : texts) fw::Moji_XY(t.colour, t.x, t.y, t.size, t.text);
}

}  // namespace bearing_reference
