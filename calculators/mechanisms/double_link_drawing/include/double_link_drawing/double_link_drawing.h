#pragma once

#include <array>
#include <optional>

#include "double_link/motion.h"
#include "drawing/leaders.h"

// The last valid double-link design (double_link::DL) drawn on PubObj in
// model millimetres at the drawing kit's scale Ko, with the follower pivot
// (2) at page (X, Y) and the drive pivot (1) in direction Dir from it.
namespace double_link_drawing {

// What gDuble_Link draws.
enum Mode : int {
    kSketch = 0,       // both end positions as lines
    kLevers = 1,       // both end positions as levers, with names and swing arcs
    kMotionStudy = 2,  // 20 positions, construction, point numbers, text block and table
};

// The points (1)..(6) of the last drawing, model coordinates as drawn, and
// the drive arm's direction at the end of its swing: the read-me figures
// and the animation build on them.
extern std::array<float, 7> DL_X, DL_Y;  // index 0 unused
extern float DL_Ao15;

// The motion study's text block starts at this page point.
inline constexpr float kTextX = 100, kTextY = 15;

// Draws the design in the mode (any mode but 1 and 2 is 0). Without a design
// yet: its message and nothing drawn. Mode 2 also fills the result table R_
// (rows 1..20: swing, A178, A289, A287) with its column settings and lists
// it (listAngles) before the point labels, which keep off it; a label
// of its points whose text would land on `notes` (the page area the window
// writes its notes into afterwards) slants the other way about the
// horizontal when that keeps it off.
void gDuble_Link(int mode, float X, float Y, float Dir, std::optional<drawing::PageRect> notes = std::nullopt);

// The framed figure that explains the angle names Aoij and Aijk, at model
// (X, Y) at scale 1; Ko is kept.
void gKigou_Kakudo(float X, float Y);

// The motion study's table of angles at page (20, 90); nothing to list: its
// message.
void listAngles();

}  // namespace double_link_drawing
