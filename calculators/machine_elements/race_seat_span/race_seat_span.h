#pragma once
#include <string>

#include "pm/page.h"

// race_seat_span: how wide a housing seat must be to carry the basic static
// load rating Cor of a deep-groove ball bearing of series 62 or 63 when the
// outer ring rests on only part of its width. The pressure area is taken,
// for safety, as half the projected area D x Bh, so Bh = 2 Cor / (pa D)
// with the allowable surface pressure pa of the housing (N/mm^2). SI units.
namespace race_seat_span {

// The main window.
extern pm::Page Form1;

// The allowable surface pressure of the housing, N/mm^2 (the input row).
extern float pa;
inline constexpr float kDefaultPressure = 100;

// The seat width for a static load rating Cor (N) on an outer ring of
// outside diameter D (mm) at the pressure pa (N/mm^2).
float seatWidth(float CorN, float D, float pressure);

// Whether every seat width of both series comes out as a number at this
// pressure (a pressure too near 0 overflows them).
bool widthsRepresentable(float pressure);

// The 32 rows of both series into the print table O_ with its headers,
// decimals, widths, bands and rules (columns 1-7 series 62, 8-13 series 63),
// each column as wide as its longest number.
inline constexpr float kTableFontSize = 10;
void fillSeatTable(float pressure);
// The font size (points) at which the filled table is at most `room` mm
// wide: kTableFontSize, smaller for the long widths of a tiny pressure.
float seatTableFontSize(float room);

// The window's routines.
void Calc_Bh();
void Re_Input();
void Inp_Chk_Next();
void inputRowEnter(int i);
void Sousa(const std::string& key);
void menu(int n);
// Two sketches of bearing 6203 on its narrow seat, the first in its frame
// with the load, at the model point (x, y) and at (x + 45, y - 5).
void Draw_Seat(float x, float y);
// The narrow seat of 6203 with its widths Bh, Bb and Bho, centred at the
// model point (x, y), scale 1.
void drawSeatWidths(float x, float y);
void Read_Me_Bh();

}  // namespace race_seat_span
