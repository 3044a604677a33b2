#pragma once
#include <cstdint>

// A rod end of the catalog (rod_end_catalog.h) drawn to scale with the
// drawing kit, at its placement Ko, Xoo, Yoo, Aoo.
namespace linear_motion {

// Dimensions are drawn only while this is -1 (the caller sets it).
extern int16_t Rod_Dim_On;

// Draws the rod end of nominal size Size (3, 4, 5, 6, 8, 10, 12, 14, 16 or
// 20), its ball centre at model point (X, Y), the rod pointing along Rot
// degrees. Int(|Typ|) is the view: 1 along the pin (the round eye with its
// bore and the body or stud), 2 the section through the pin (inner ring,
// eye ring, body with the female thread or stud with the male thread); the
// decimals of Typ are the colour and width of every line. Type 1 is the
// female thread (Rod_End_NHS_T_), 2 the male (Rod_End_NOS_T_); any other
// type or view draws nothing. Unrotated (Rot 0 or 360) and with Rod_Dim_On
// -1 the main dimensions follow. Uses rows 1..9 of V_ and the corner
// records Draw_C leaves in O_.
//
// A size outside the list shows its message and ends the program; a
// catalog that was never loaded shows a message and nothing is drawn.
void gspherical_eye_rating(float Typ, float X, float Y, float Rot, int16_t Type, float Size);

// Row (1..10) of a nominal size in both tables; 0 for another size.
int rodEndRow(float Size);

}  // namespace linear_motion
