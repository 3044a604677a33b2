#pragma once

// Double-link design. The follower pivot (2) is the origin; the follower arm
// of radius R2 starts at (R2, 0) and turns counterclockwise by A2, the drive
// arm of radius R1 about the pivot (1) turns counterclockwise by A1, and a
// connecting rod of length Lc joins the two tips. Values are single precision.
namespace double_link {

// The last valid design. A failing call clears OK and keeps the rest, so a
// caller tests OK before it draws; R1 = 0 means no design yet.
struct Record {
    float R1 = 0, R2 = 0, A1 = 0, A2 = 0;
    float L12 = 0;    // distance of the pivots (1) and (2)
    float Lc = 0;     // connecting rod length, R2 Lc_R2
    float Lc_R2 = 0;  // the ratio tried
    float A213 = 0;   // start direction of the drive arm from the pivot line (1)-(2)
    int OK = 0;
};

extern Record DL;

// Every record field back to 0 (tests, program start).
void resetRecord();

// Title of the range message boxes.
inline constexpr const char* kTitle = "Sub Duble_Kink";

// The message of the first range check A1, A2 and the link angle g fail,
// in the order they are checked; nullptr when they pass. The checks do not
// depend on R2 or the ratio, so a search asks once before its loop.
const char* rangeMessage(float A1, float A2, float g);

// The points of both end positions and the check angles of one design.
struct Construction {
    float x[7] = {}, y[7] = {};  // points (1)..(6), index 0 unused
    float R1 = 0, L12 = 0, Lc = 0, A213 = 0;
    float F = 0, E = 0, G = 0;  // link angle, its supplement, drive-side angle at the check
    bool valid = false;         // every check angle at least g
};

// The construction and motion check without messages or record (A1 > 0,
// R2 > 0, Lc_R2 > 0).
Construction construct(float R2, float A1, float A2, float Lc_R2, float g);

// Designs the double link: a range failure shows its message and leaves
// OK 0; otherwise the construction, and a valid one fills DL.
void Duble_Kink(float R2, float A1, float A2, float Lc_R2, float g);

}  // namespace double_link
