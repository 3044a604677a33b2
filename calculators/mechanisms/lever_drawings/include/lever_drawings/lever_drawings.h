#pragma once
#include <cstdint>

// Lever outlines in model millimetres on PubObj, through the drawing kit's
// placement (Ko, Xoo, Yoo, Aoo): a round hub of radius Ro about (Xo, Yo)
// with one to four arms, each ending in a round eye, joined to the hub by
// tangent lines and, between neighbouring arms, by hub arcs or fillets.
// Angles are degrees counter-clockwise from +x. An eye radius of 0 or less
// means Ro / 2. Nothing is kept between calls.
//
// Lin: the decimals of its magnitude are the colour, width and dash
// decimals of the kit's line code; a negative Lin also draws the
// construction (holes of half the boss radius, centre lines, centre
// crosses). A hub radius of 0 or less shows "Ro =" with the value, titled
// after the routine, and draws nothing.
namespace lever_drawings {

// One arm; |Lin| must be below 1. An eye inside the hub's reach is widened
// until it touches the hub circle from inside; an eye on the hub centre
// shows a message and draws nothing.
void gLever10(float Lin, float Xo, float Yo, float Ro, float X1, float Y1, float R1);

// Two to four arms, the eyes listed in turn round the hub: each arm is drawn
// with its following neighbour (the last with the first), which decides
// where the fillets between arms go. Only the decimals of Lin count. Two
// arms pointing the same way (within 0.1 degree) are drawn as two one-arm
// levers; with three or four arms such a pair is left out.
void gLever20(float Lin, float Xo, float Yo, float Ro, float X1, float Y1, float R1, float X2, float Y2, float R2);
void gLever30(float Lin, float Xo, float Yo, float Ro, float X1, float Y1, float R1, float X2, float Y2, float R2,
              float X3, float Y3, float R3);
void gLever40(float Lin, float Xo, float Yo, float Ro, float X1, float Y1, float R1, float X2, float Y2, float R2,
              float X3, float Y3, float R3, float X4, float Y4, float R4);

// The same with each eye given by its arm's direction Ak and length Lk from
// the hub centre. gLever10_A leaves the eye centre in V_(0, 11) and
// V_(0, 12) for the part hung on it next.
void gLever10_A(float Lin, float Xo, float Yo, float Ro, float A1, float L1, float R1);
void gLever20_A(float Lin, float Xo, float Yo, float Ro, float A1, float L1, float R1, float A2, float L2, float R2);
void gLever30_A(float Lin, float Xo, float Yo, float Ro, float A1, float L1, float R1, float A2, float L2, float R2,
                float A3, float L3, float R3);
void gLever40_A(float Lin, float Xo, float Yo, float Ro, float A1, float L1, float R1, float A2, float L2, float R2,
                float A3, float L3, float R3, float A4, float L4, float R4);

// A plate round the chain of n circles in V_ rows 1..n (column 1 x, 2 y,
// 3 radius), placed at (Xo, Yo) and turned by A: along one side of the
// chain from circle 1 to circle n, round circle n, back along the other
// side and round circle 1. Outer corners wrap their circle; a hollow corner
// is the meeting point of its two sides, rounded by its circle's radius,
// and one bending less than half a degree is passed straight, touching its
// circle. Rows n + 1..2n - 1 receive the way back, V_(0, 0) its row count
// 2n - 1 (left alone for one circle, which gives a disc); columns 0 and
// 4..10 are working space, and Kouten writes row 0, columns 1 and 2.
void gLever_Plate(float Typ, float Xo, float Yo, float A, int16_t n);

}  // namespace lever_drawings
