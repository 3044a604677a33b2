#pragma once
#include <string>

// The drawings of the pair windows: the heading over the inputs and the
// chosen pair drawn to scale with its dimensions.
namespace tapered_pair {

// The heading sketch of the arrangement (1 back to back, 2 face to face;
// 0 none chosen yet: no sketch) with its left end at page (20, 184 - y),
// and the two lines on a load left of the spacing at (textX, textY) and
// (textX, textY + 4).
void drawPairHeading(int arrangement, float y, float textX, float textY = 26);

// One bearing of the pair as the comparison table holds it.
struct PairBearing {
    std::string designation;
    float d = 0, D = 0, T = 0, a = 0;
};

struct PairFigure {
    int arrangement = 1;  // 1 back to back, else face to face
    float U12 = 0, xFr = 0;
    PairBearing left, right;
};

// The pair of the comparison table the life routine left (designations in
// O_Txt(0, 1..2), d, D, T, a in rows 2, 3, 4, 9). Read it before drawing:
// the kit's outlines write into O_.
PairFigure pairFromTable(int arrangement, float U12, float xFr);

// Where the figure goes: the scale fits 3.5 times the longer of U12 and
// U12 - xFr into the page less `margin` steps of 5 mm; the left end of the
// spacing at page (originX, 109), moved right by a load left of it; no
// label of the distance between the load centres right of rightEdge (the
// frame line before the window's controls).
struct FigurePlace {
    float originX = 135;
    float margin = 4;
    float rightEdge = 204;
};

// The centre line (out to a load on the left), the radial load arrow, the
// dimensions xF, U12, a, the distance between the load centres, d and D,
// and both bearings turned by the arrangement: back to back the outer
// rings' back faces inwards, face to face outwards, the load centres where
// the pair search takes them. Leaves Ko at the figure's scale and returns it.
float drawPairFigure(const PairFigure& pair, const FigurePlace& place = {});

}  // namespace tapered_pair
