#pragma once
#include <cstdint>

// The table printer for named rows: a title column O_Txt(r, 0) of Lm
// characters, then |Jmax| value columns of Ld characters each, every row
// rounded to its own Col_Keta(r) decimals. It reads the print table of
// fw/table_printer.h (Col_Width is not read) and reports Col_X and Row_Y the
// same way; the digit counts of the columns are left in N_(0..J).
namespace fw {

// X0, Y0, Fsize, Pitch, nHead, Ista and Iend as for PrintJL; the sign of
// Jmax has no meaning. A list without rows (Iend 0) prints the header alone.
// Lm 0, Ld 0 with value columns, more than 50 columns, more rows than
// Col_Keta holds or more header lines than Head_Txt holds end the program
// after a box titled "Sub PrintiL". PrintiL_V draws the program's rules
// and bands; PrintiL the standard ones, or in some programs is the older
// printer: its own layout and spacing, rows with a negative Col_Keta printed
// as texts, no rules or bands, widths of 0 taken as 10, boxes titled
// "Sub Printi".
void PrintiL(float X0, float Y0, float Fsize, float Pitch, float nHead, int16_t Ista, int16_t Iend, int16_t Jmax,
             float Lm, float Ld);
void PrintiL_V(float X0, float Y0, float Fsize, float Pitch, float nHead, int Ista, int Iend, int Jmax, float Lm,
               float Ld);

}  // namespace fw
