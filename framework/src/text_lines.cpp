/*
 * Writes text lines one below another: each call moves y down by the step's pitch plus the gap,
 * then hands the text to the step's own writer.
 */
#include "fw/text_lines.h"

#include "fw/convert.h"

namespace fw {

void lineDown(float x, float& y, const LineStep& step, float Cz, float gap, double size, const std::string& text) {
    if (gap < step.leastGap) gap = step.leastGap;
    y = CSng(y + step.pitch + gap);
    // The offsets shift only this text; y keeps the unshifted line, so they do not add up from
    // line to line.
    step.write(Cz, x + step.offsetX, y + step.offsetY, size, text);
}

void lineDown(TextCursor& cursor, const LineStep& step, float Cz, float gap, double size, const std::string& text) {
    lineDown(cursor.x, cursor.y, step, Cz, gap, size, text);
}

void Moji_Down(TextCursor& cursor, float Cz, float dy, double size, const std::string& text) {
    lineDown(cursor, kMojiDown, Cz, dy, size, text);
}

void Moji_Down_4(TextCursor& cursor, float Cz, float dy, double size, const std::string& text) {
    lineDown(cursor, kMojiDown4, Cz, dy, size, text);
}

}  // namespace fw
