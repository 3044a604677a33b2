#pragma once
#include <string>

#include "pm/colour.h"

// Page output shared by the axes routines: the grid pen, the frame, texts
// placed by their top-left corner, and the page state they leave behind.
// Without a current page nothing is drawn; the mapping is still set.
namespace graphs::detail {

// Grid lines and the frame: pen code .066 (red 0, green 170, blue 170).
inline constexpr float kGridPen = .066f;
pm::Colour gridColour();

// A frame in graph coordinates (Xg from the page's left edge, Yg upward
// from page y 180), clamped to 0..204 x 0..180.
struct Frame {
    float xgMin, xgMax, ygMin, ygMax;
};
// Clamps the frame; one narrower or lower than 20 mm is reported with
// `title` and the program ends.
Frame clampFrame(float xgMin, float xgMax, float ygMin, float ygMax, const std::string& title);
// Waku_X1, Waku_X2, Waku_Y1, Waku_Y2 from a clamped frame.
void setFrameGlobals(const Frame& f);
// The frame rectangle in the grid pen, when a full-page routine runs.
void drawFrameWhenFullPage();

// Shows PubObj and sets pen width 1.
void showPage();
void setTextBlack();
void setFontSize(double size);
// Text width and line height in the page's current font.
double textWidth(const std::string& text);
double textHeight();
void line(double x1, double y1, double x2, double y2, pm::Colour c, int width);
// Text with its top-left corner at (left, top), in the page's font and colour.
void text(double left, double top, const std::string& s);
// Where an axis title's text starts (page mm).
struct TitleAt {
    double x, top;
};
// The two titles, trimmed of blanks, in black at size kTitleSize.
inline constexpr double kTitleSize = 11;
void titles(TitleAt xAt, const std::string& xTitle, TitleAt yAt, const std::string& yTitle);
// Black text, font size 10, no underline, pen width 1, Pen_Set 0.
void leaveDefaultState();

std::string trimBlanks(const std::string& s);

}  // namespace graphs::detail
