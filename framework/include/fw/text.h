#pragma once
#include <cstdint>
#include <string>

#include "fw/messages.h"

// Texts on PubObj at millimetre positions.
//
// Colour code Cz: the integer part of |Cz| picks black (0), the palette
// entry Color_N(1..9), or from 10 on Cz itself is the colour value; a
// negative Cz writes bold. Size in points: 0 means 10, |size| below 8 is 8
// (the sign lost), a negative size writes underlined. (x, y): x the left
// end, y the line the text stands on (its top is Moji_H above y). Every
// writer leaves the page font in the default state: window-text colour,
// neither bold nor underlined, the size as before.
namespace fw {

// Writes text; LastX := its end, LastY := y.
void Moji_XY(float Cz, float x, float y, double size, const std::string& text);
// As Moji_XY, 4 mm left of and 4 mm above; LastX := x + its character count.
void Moji_XY_M4(float Cz, float x, float y, double size, const std::string& text);
// Line height in mm by font size (10: 2.2, 8: 1.8); puts the font into the
// default state.
float Moji_H(double size);
// Width of a text in mm, measured with the page's lblMOJIwidth (sizes below
// 8 measure at 10). A page without that label is marked and the program ends.
float L_Moji(double size, const std::string& text);
// Retired: width of one half-width character from the table, after a
// reminder to use L_Moji.
float L_Moji_1(double size);
// Next line of the running column Tx_X, Tx_Y.
void Moji_Next(float Cz, float dy, double size, const std::string& text);
// Leader line of length L at angle a from (x, y), the text on a shelf at
// its end (before the end when the leader points left).
void Moji_Leader(int16_t c, float x, float y, float a, float L, double size, const std::string& text);
// Fraction num / den after a prefix, the bar on y.
void Bunsuu_S(float Cz, float x, float y, double size, const std::string& prefix, const std::string& num,
              const std::string& den);
// Fraction of values after a coefficient k (written when k > 0).
void Bunsuu_V(float Cz, float x, float y, double size, float k, const MsgValue& num, const MsgValue& den);
// Places and shows lblRem(i) / lblRes(i), i in 0..10 (else the program ends).
void Lbl_Rem(int16_t i, float left, float top, float c, double size, const std::string& text);
void Lbl_Res(int16_t i, float left, float top, float c, double size, const std::string& text);
// Developer lines on print line y at print column 112.
void Print_1(float y, const std::string& t, const MsgValue& v);
void Print_2(float y, const std::string& t1, const MsgValue& v1, const std::string& t2, const MsgValue& v2);
void Print_3(float y, const std::string& t1, const MsgValue& v1, const std::string& t2, const MsgValue& v2,
             const std::string& t3, const MsgValue& v3);
void Print_nCALC(float y);
// Next line at the shared cursor Down_X, Down_Y.
void Moji_Down_Pub4(float Cz, float dy, double size, const std::string& text);
// Clears the main window and its adopt/delete options.
void Cls_Use_Cut();

// One developer line on PubObj at a print column of the current print line
// (where the digit counters print).
void printDeveloperLine(double column, const std::string& line);

}  // namespace fw
