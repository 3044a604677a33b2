#pragma once
#include <string>

#include "fw/table.h"

// The maker's rolled ball screws: 58 screw and nut combinations of the
// series BTK, MTF, BLK, WTF and CNF, in catalog order.
//
// Bsc_: rows 0..58, columns 0..15. Row 0: (0, 0) the row count (0 until
// loaded), (0, 1) the column count 15. Row i: 0 series code (1 BTK, 2 MTF,
// 3 BLK, 4 WTF, 5 CNF), 1 unused (0), 2 shaft outer diameter d, 3 lead Ph
// (mm), 4 Ca and 5 C0a (kN), 6 axial rigidity K (N/um), 7 ball centre
// diameter dp, 8 root diameter d1, 9 axial clearance (mm), 10 shaft inertia
// per mm (kg cm^2/mm), 11 nut diameter D, 12 nut length L, 13 flange
// diameter D1, 14 flange width B, 15 flange thickness T (mm).
//
// Bsc_Name(i): the designation of row i, 12 characters with trailing
// blanks: series, shaft diameter and lead run together, then the maker's
// suffix ("BTK 1006-2.6", "WTF 50100-3 ").
namespace linear_motion {

extern fw::Table2<float> Bsc_;
extern fw::Table1<std::string> Bsc_Name;

// Fills both from the compiled-in rows; a second call reloads the same.
void d_Mkr_BSc();

}  // namespace linear_motion
