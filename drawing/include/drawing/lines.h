#pragma once

// The kit's line and the small routines built on it. Coordinates are model
// coordinates, angles degrees counter-clockwise.
namespace drawing {

// Chain state, page mm: where the current closed chain started (set by a Gi
// or Gc of tens digit 1) and where the last Gi line or Gc arc ended (a
// kind-2 line or arc joins from there). At start both are the page origin.
extern float Chain_X0, Chain_Y0;
extern float Chain_Xn, Chain_Yn;

// Line from (X1, Y1) to (X2, Y2). Int(|Typ|): 1 plain; 2 joined from the
// chain end; 3, 4, 5 arrowheads at the start, the end, both (pointing away);
// 6 both pointing in; 7 continued 2 mm past the end; 8 past both ends; 11
// and 12 also start a chain; 21 and 22 also close it. Any other kind shows
// a message and ends the program. Leaves LastX = page x of the end and
// LastY = its height above the base line (184 - page y).
void Gi(float Typ, float X1, float Y1, float X2, float Y2);
// Gi from (X, Y) a length L at angle Ang; afterwards pen width 1 and the
// pen colour white (256, 256, 256).
void Gi_Angle(float Typ, float X, float Y, float Ang, float L);
// Four rays of length L at Ang + k * 90, in the colour of Typ's decimals.
void gCenter(float Typ, float X, float Y, float Ang, float L);
// A black point that becomes the chain end.
void gDot(float X, float Y);
// A point joined from the chain end in the colour of Typ's decimals.
void gDot_Typ(float Typ, float X, float Y);
// Arrowhead, tip at (X, Y) pointing along Ang, head Int(Typ) page mm long
// (0: 2.8; below 0 turned round), with a shaft of length L back from the
// tip (L < 0: as long as the head).
void gArrow(float Typ, float X, float Y, float Ang, float L);

}  // namespace drawing
