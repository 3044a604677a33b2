#pragma once

// A roller-chain sprocket in axial section, with its tooth rows, chamfers
// and hub, and the cross-section of the chain on it, drawn with the drawing
// kit from the chain catalog (load it first). Model millimetres.
namespace chain_drives {

// The sprocket's radii for chain No. and z teeth (A = 180 / z degrees):
// pitch Rp = P / sin A / 2, outside Ro = P (1 / tan A + 0.6) / 2, body and
// chamfer radius Rc = Rp - H / 2 - 1, chamfer depth h, chamfer width
// g = Rc - sqrt(Rc^2 - h^2), corner height w = Ro - g sqrt(Rc^2 - h^2) / h
// and the largest hub diameter Pm = P (1 / tan A - 1) - 0.76.
struct SprocketShape {
    float P = 0, Rp = 0, Ro = 0, Rc = 0, h = 0, g = 0, w = 0, Pm = 0;
};
// False when the chain No. is not in the catalog or the teeth are too few
// for the chamfer (Rc not above h).
bool sprocketShape(float No, float z, SprocketShape& shape);

// The sprocket with its first tooth face at (x, y) on the shaft axis, the
// axis turned by angle (0 or 180): strands 1..6, z teeth (9 or more), the
// wanted hub diameter hubD (at most Pm), overall length hubL, bore. mode 0
// no chain, 1 the chain section at pitch point B, 2 at A, 3 at both. A
// refused argument shows a message titled "Sub gSpro" and draws nothing.
void gSpro(float x, float y, float angle, int mode, float No, int strands, float z, float hubD, float hubL, float bore);

// The chain's cross-section, centred at (x, y) on the pin axis, the axis
// along angle; Typ's decimals give colour and width.
void gChein(float Typ, float x, float y, float angle, float No, int strands);

}  // namespace chain_drives
