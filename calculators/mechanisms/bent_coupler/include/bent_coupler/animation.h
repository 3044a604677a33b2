#pragma once
#include <string>
#include <vector>

#include "bent_coupler/linkage.h"

// The adopted candidate as a transfer machine in real millimetres: the
// boxes of the animation window read into a linkage, the carrier's sizes
// from the work length, and the crank angles of its steps and frames.
namespace bent_coupler {

// The values the animation window reads from its boxes.
struct AnimationInput {
    float Lw = 1000;  // work length, mm
    float R1 = 0, R2R1 = 0, L1R1 = 0, L2L1 = 0, aBend = 0;
    float X21 = 0, Y21 = 0;         // rocker pivot from crank pivot, mm
    float start = 0, end = 0;       // crank angles, deg
    float gWidth = 0, gHeight = 0;  // overall width and height, mm
    float gX1 = 0, gY1 = 0;         // crank pivot from the left and lower stroke ends, mm
};

// The first box a drawing cannot be made from (Lw, R1 and the three
// ratios must be above 0), with its message; empty when all are usable.
std::string animationInputFault(const AnimationInput& in);

// Sizes of the carrier and its brackets, all from Lw.
struct CarrierSizes {
    float a = 0;   // pin and bracket size, hanger length
    float e = 0;   // offset of the parallel links, distance of the hangers
    float S = 0;   // gripper height
    float t = 0;   // gripper pad height
    float U = 0;   // carrier beam height
    float w = 0;   // gripper from the carrier's centre
    float dW = 0;  // from P down to the top of the work
};
CarrierSizes carrierSizes(float Lw);

// The scale that fits the machine into 155 x 130 page mm.
float animationScale(const AnimationInput& in);

// The linkage placed on the page at scale Ko: the left end of the work at
// the left end of the stroke 15 mm from the page's left edge, the lower
// stroke end 30 mm above the page's bottom line. Start and end angles set.
Linkage animationLinkage(const AnimationInput& in, float Ko);

// Crank angles from start to end in `steps` equal steps, as single-precision
// repeated addition gives them, counted by index: 21 angles for all steps,
// 51 for the frames; one when start and end are alike, none when the end
// lies below the start.
std::vector<float> stepAngles(float start, float end, int steps);

}  // namespace bent_coupler
