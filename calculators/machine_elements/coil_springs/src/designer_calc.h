#pragma once
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "coil_springs/search.h"

// What the compression and extension designers share beyond the window:
// the calculation around their scans and the spring checked on the
// read-me page.
namespace coil_springs {

using FourRows = std::array<float, 4>;

// The calculation of a designer: the grade asked for, the shape and order
// buttons taken at their fallback when none is chosen, the scan over the
// window's rows, the raised Dmax written back, the rows listed with adopt
// buttons and the window's result guide.
struct DesignerCalc {
    int gradeGroup = 0;
    int shapeGroup = 0;  // end condition or hook orientation; 1 when none
    int orderGroup = 0;
    int orderWhenNone = 1;
    // Added to nCALC (the pass count) after the listing: the compression
    // designer counts its listing as one more.
    int listingCount = 0;
    // The scan of the window's four rows with the grade and shape chosen.
    std::function<ScanResult(const FourRows& rows, int grade, int shape)> search{};
};
void runDesignerCalc(const DesignerCalc& calc);

// The spring a read-me page checks by hand (G 8000 kgf/mm^2): its given
// values on the left, the results computed from them under those, the
// formulas beside the results. What the designers add of their own stands
// in the Line lists.
struct SpringCheck {
    using Line = std::pair<float, std::string>;  // gap above (lines), text
    std::vector<Line> lengths{};                 // the two given lengths, first
    float St = 0, d = 0, D = 0, N = 0;
    std::vector<Line> loadTerms{};  // results between the rate and P1
    // P1 from the rate K: the force at the fitted length.
    std::function<float(float K)> P1{};
    std::vector<Line> notes{};         // after the stress
    std::vector<Line> formulaTerms{};  // formulas between the rate's and P2's
};
void writeSpringCheck(const SpringCheck& check);

// A value of the check in the signed form of a single.
std::string checkValue(double v);

}  // namespace coil_springs
