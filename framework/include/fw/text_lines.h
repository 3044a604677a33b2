#pragma once
#include <limits>
#include <string>

#include "fw/text.h"

// Running text lines: a window writes its read-me and result texts line
// under line from a position it keeps (its own Moji_X, Moji_Y). Each step
// moves the position down by the pitch plus the caller's gap, then writes
// the text at the new position, shifted by the step's offsets. The windows'
// line routines differ only in those parameters.
namespace fw {

// The running position of one window's text lines (page mm, y downward).
struct TextCursor {
    float x = 0, y = 0;
};

// What a window's line step is made of.
struct LineStep {
    // Added to y before each line, with the caller's gap.
    double pitch = 3.75;
    // A gap below this is raised to it (no least gap by default).
    float leastGap = -std::numeric_limits<float>::infinity();
    // Where the text goes relative to the new position.
    float offsetX = 0, offsetY = 0;
    // The writer: Moji_XY (the text's foot at the point) or Moji_XY_M4.
    void (*write)(float Cz, float x, float y, double size, const std::string& text) = Moji_XY;
};

// Moji_Down: the text at the new position.
inline constexpr LineStep kMojiDown{};
// Moji_Down_4 and Moji_Down_Pub4: the text 4 mm left of and above it.
inline constexpr LineStep kMojiDown4{.offsetX = -4, .offsetY = -4};
// Moji_Down_1: as Moji_Down, with every gap at least 1 mm.
inline constexpr LineStep kMojiDown1{.leastGap = 1};
// Moji_Down_M4: the text written by Moji_XY_M4, which puts it 4 mm left of
// and above the new position (LastX counts its characters).
inline constexpr LineStep kMojiDownM4{.write = Moji_XY_M4};

// y += pitch + gap (the gap at least leastGap); then the text is written at
// (x + offsetX, y + offsetY). x is kept.
void lineDown(float x, float& y, const LineStep& step, float Cz, float gap, double size, const std::string& text);
void lineDown(TextCursor& cursor, const LineStep& step, float Cz, float gap, double size, const std::string& text);

// y += 3.75 + dy, then Moji_XY(Cz, x, y, size, text).
void Moji_Down(TextCursor& cursor, float Cz, float dy, double size, const std::string& text);
// y += 3.75 + dy, then Moji_XY(Cz, x - 4, y - 4, size, text).
void Moji_Down_4(TextCursor& cursor, float Cz, float dy, double size, const std::string& text);

}  // namespace fw
