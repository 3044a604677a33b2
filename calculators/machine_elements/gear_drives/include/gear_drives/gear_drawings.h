#pragma once

// Half sections of a stock helical gear and side views of a flange-mounted
// cycloidal reducer, drawn with the drawing kit on the current page. Both
// use rows of the shared point table V_ as scratch.
namespace gear_drives {

// Face width (10 m) and boss width of the gear g_NHG drew last.
extern float NHG_Face_Width;
extern float NHG_Boss_Width;

// The gear of module m (1, 1.5, 2, 2.5, 3) with Z teeth (a catalog tooth
// number): Typ 0 plain, 1 with its boss, Typ's decimals the outline's
// colour, width and dash; (x, y) the axis at the tooth face in model mm
// times Ko; turned by angle (180 points it the other way). bore 0 takes the
// standard bore, or Ds min where the catalog has none; the bore drawn is
// returned in it. Outline with chamfered tips, pitch line, root line, axis
// and the lines of the smallest and largest bore. A gear the catalog lacks
// (or a catalog not loaded) gets a message; nothing is drawn, false.
bool g_NHG(float Typ, float x, float y, float angle, float& m, float Z, float& bore);

// Where g_RedMB_V puts its dimensions: integer part 1 below the reducer, 2
// above it (other values: only the diameters at modes 1 and 2, no lengths
// otherwise); its decimals are added to the dimension codes.
extern float RedMB_V_Dim_Mode;

// The reducer of motor power PM (0.1, 0.2, 0.4, 0.75, 1.5, 2.2, 3.7 kW) for
// a reduction ratio: the first dimension row of at least that power whose
// largest ratio reaches the ratio; (x, y) the flange face on the shaft
// axis in model mm; Typ's decimals the outline's colour and width. With an
// angle whose integer part is 0 also the flange bolts and the dimensions.
// Sets RedSel.RedMB_V_i to the row drawn. A power or ratio the catalog
// lacks gets a message; nothing is drawn, false.
bool g_RedMB_V(float Typ, float x, float y, float angle, float PM, float ratio);

}  // namespace gear_drives
