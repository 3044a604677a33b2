#pragma once

// The choice of one deep-groove ball bearing per series 60, 62 and 63 for a
// radial and an axial load: the first row of each series (ascending bore)
// from the minimum bore on that meets both the static safety factor and the
// required life. Gravitational units: kgf, mm, rpm, h.
namespace ball {

// Fills the print table with the 18-row comparison sheet: O_ rows 1..18,
// columns 1..3 the series 60, 62, 63 (rows 1-7 the catalog row, 8-18 to 3
// significant digits; an unlimited life or safety as 0, see
// candidateUnlimited), O_(0, 0) = 18, O_Txt column 0 the row titles,
// Head_Txt lines 1 and 2 "採用不可" / "寿命不足" over a series where no row
// qualifies (its column then shows the series' last row), and the print
// styles. Load factor fw_ (at least 1), minimum static safety fs_min (at
// least 0.5), speed n and required life Lh_req above 0: otherwise an
// OK/Cancel box titled "cBeaBa_1" names the value, the table stays as it
// was and false is returned.
bool cBeaBa_1(float d_min, float fw_, float fs_min, float Fr, float Fa, float n, float Lh_req);

// Whether cell (row, column 1..3) of the last sheet is unlimited (no load:
// life and static safety without bound).
bool candidateUnlimited(int row, int column);

}  // namespace ball
