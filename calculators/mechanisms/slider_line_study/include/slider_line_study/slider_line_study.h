#pragma once
#include <array>
#include <functional>
#include <string>

// A crank of radius R1 turns about a fixed pivot; the coupler's slider pin
// runs on the vertical guide through that pivot, passes through the crank
// pin L1 further on and ends L2 beyond it at the tracer point. R1 = L1 = L2
// moves the tracer exactly on a horizontal line; L2 / L1 = L1 / R1 nearly so.
// Model millimetres, y upward; crank angles in degrees from +x,
// counter-clockwise.
namespace slider_line_study {

struct Point {
    float x = 0, y = 0;
};

struct Linkage {
    float R1 = 0, L1 = 0, L2 = 0;
    Point pivot;  // the crank pivot; the guide is the vertical through it
};

struct Position {
    Point crankPin, sliderPin, tracer;
};

// The linkage at one crank angle. A crank pin farther from the guide than
// L1 (which the study's ratios never give) puts the slider pin level with it.
Position Slider_XY(const Linkage& link, float angle);

// L2 of a linkage: Retio_L2 x L1^2 / R1.
float extensionOf(float R1, float L1, float Retio_L2);

// One ratio row: Min, Max, Step, as the boxes hold them.
struct Range {
    float min = 0, max = 0, step = 0;
};

struct StudyInputs {
    float R1 = 0;
    Range l1r1;   // L1 / R1
    Range retio;  // Retio_L2
};

// Below this L1/R1 minimum the slider's triangle may not close; such a
// minimum is replaced by kSafeL1R1.
inline constexpr float kLeastL1R1 = 1.15f;
inline constexpr float kSafeL1R1 = 1.5f;

// The ranges as the study runs them: an L1/R1 minimum below kLeastL1R1
// becomes kSafeL1R1, a minimum above the maximum becomes the maximum too.
// Returns which of the two boxes changed.
struct Corrections {
    bool min = false, max = false;
};
Corrections correctRanges(StudyInputs& in);

// What keeps the study from running, or None.
enum class Refusal { None, R1NotPositive, RetioMinNotPositive, L1R1StepZero, RetioStepZero, TooLarge };
// Refusals in the order of the boxes: R1 (box 1), the L1/R1 Step (box 4),
// the Retio_L2 minimum (box 5) and Step (box 7). A Step too small to move
// its minimum counts as zero. Lengths so large that the solve's squares
// leave the single range are TooLarge (box 1).
Refusal checkInputs(const StudyInputs& in);
// The input box a refusal names.
int boxOf(Refusal r);

// The 21 crank positions of a figure: 0 to 180 degrees by 9.
inline constexpr int kPositions = 21;

// One figure of the study.
struct Figure {
    int n = 0;  // its number, from 1
    float l1r1 = 0, retio = 0;
    Linkage link;       // the pivot placed for the page
    float Ko = 1;       // the drawing kit's scale
    float St = 0;       // stroke: twice the tracer's x offset at crank angle 0
    Point start;        // the tracer at crank angle 0
    Point hPoint;       // the highest point of the path the height is read at
    float hOverSt = 0;  // (hPoint.y - start.y) / St, 3 significant digits
    std::array<Position, kPositions> positions{};
};

// Steps L1/R1 and then Retio_L2 over their ranges (single precision, each
// up to its Max + 0.001) and hands each figure to onFigure. The inputs are
// taken as given: call correctRanges and checkInputs first. Returns the
// figure count.
int runStudy(const StudyInputs& in, const std::function<void(const Figure&)>& onFigure);

}  // namespace slider_line_study
