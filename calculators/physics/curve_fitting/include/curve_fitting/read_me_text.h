#pragma once

// The read-me text the fitting programs share: what fitting is for, the
// ball-bearing example of a catalog table turned into a formula, and the
// limits of the log formulas. Written from (x, top) down the page with the
// shared line step; each program adds its own foot.
namespace curve_fitting {

struct FittingReadMe {
    float x = 20;                  // left of the text column, mm
    float top = 10;                // the cursor the first line is written below, mm
    float headingColour = -1;      // colour code of the first line (negative: bold)
    bool hasSamples = true;        // the text points at the program's Sample menu
    const char* report = nullptr;  // the line asking for reports (none: no line)
};

void writeFittingReadMe(const FittingReadMe& page);

}  // namespace curve_fitting
