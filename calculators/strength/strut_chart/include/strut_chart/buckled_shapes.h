#pragma once

// The five buckled shapes of a column (fixed-free, fixed-sliding,
// pinned-pinned, fixed-pinned, fixed-fixed), each 40 mm high with its load
// arrow, length dimension, case caption and end factor.
namespace strut_chart {

// Drawn with the drawing kit on PubObj; sketch s stands at x = X0 + 30 (s - 1)
// on the base line y = Y0 (model mm, y up).
void gZakutsu_Siji(float X0, float Y0);

}  // namespace strut_chart
