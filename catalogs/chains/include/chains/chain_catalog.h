#pragma once
#include "fw/table.h"

// Single-pitch roller chains of the RS series, chain Nos 11 to 240.
//
// Chain_: rows 0..15, columns 0..25. Row 0: (0, 0) the row count (0 until
// loaded, then 15), (0, 1) the column count 25. Rows 1..15 in the order of
// chain No. 11, 15, 25, 35, 40, 50, 60, 80, 100, 120, 140, 160, 180, 200,
// 240; look a chain up by comparing column 1 with its No. Columns: 1 chain
// No., 2 pitch P, 3 roller diameter, 4 inner link width, 5 link plate
// thickness, 6 link plate height, 7 pin diameter, 8 and 9 pin lengths from
// the chain centre to the short and the long end (mm), 10 maximum
// allowable load of one strand (kgf), 11 mass (kg/m), 12 elongation
// (mm per ton of load per m), 13 transverse pitch of multi-strand chain,
// 14 and 15 sprocket tooth widths for one and two strands, 16 pitch circle
// to tooth tip, 17 depth of the tooth-side chamfer, 18 tooth tip radius
// (mm, drawing constants), 19 maximum roller load (kgf), 20 rail width
// (mm), 21..25 the transmission-capacity constants Aa, Ab, Ba, Bb, Kpm
// (display only). 0 where a chain has no value.
namespace chains {

extern fw::Table2<float> Chain_;

// Fills Chain_ from the compiled-in rows; a second call reloads the same.
void d_Chain_RS();

}  // namespace chains
