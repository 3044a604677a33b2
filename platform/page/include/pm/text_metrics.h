#pragma once
#include <string>
#include <string_view>
#include <vector>

// The one text metric of the suite. Pages are measured on a fixed-pitch
// Japanese font: a full-width character fills one em of the point size at
// 96 pixels per inch, a half-width one exactly half of it. The headless side
// and the Qt painter both lay text out in these cells, so a width measured
// in a test is the width seen on screen and on paper.
namespace pm {

inline constexpr double kMillimetresPerPoint = 25.4 / 72.0;
inline constexpr double kPixelsPerMillimetre = 96.0 / 25.4;

double emMillimetres(double pointSize);

// Code points of a UTF-8 text (invalid bytes count as one code point each).
std::vector<char32_t> codePoints(std::string_view utf8);
std::string toUtf8(const std::vector<char32_t>& cps);

// Half-width characters: ASCII, half-width katakana and the half-width forms.
bool isHalfWidth(char32_t c);

// Width of a text in half-width cells (a full-width character counts 2).
int cellCount(std::string_view utf8);

// Width of one line of text in millimetres.
double textWidth(std::string_view utf8, double pointSize);

// Height of one line of text in millimetres (the print line advance).
double textHeight(double pointSize);

// Splits a caption on its carriage returns (CR, CR LF or LF all end a line).
std::vector<std::string> splitLines(std::string_view text);

// Size of an auto-size label holding a caption (lines split as above).
struct TextBlock {
    double width = 0;
    double height = 0;
};
TextBlock measureBlock(std::string_view text, double pointSize);

}  // namespace pm
