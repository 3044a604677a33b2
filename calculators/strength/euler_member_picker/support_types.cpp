// The picture of the five support types above the list.
#include "drawing/arcs.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "drawing/texts.h"
#include "euler_member_picker.h"
#include "fw/page_reset.h"
#include "fw/pens.h"
#include "fw/text.h"

namespace euler_member_picker {
namespace {

// Model mm, y up: the columns stand between these heights.
constexpr float kFoot = 118, kTop = 158;
constexpr float kColumnX[] = {30, 52, 74, 96, 118};

// Line-type codes: the straight axis thin and grey (dash-dot), the buckled
// shape blue and wide, the supports black, the load red.
constexpr float kAxis = fw::pens::code(1, 6, 6, 6, 1, 3);
constexpr float kShape = fw::pens::code(1, 0, 0, 9, 2);
constexpr float kSupport = fw::pens::kBlack;
constexpr float kLoad = fw::pens::code(3, 9, 0, 0);
constexpr float kBlock = fw::pens::code(41, 8, 8, 8);  // filled grey, black edges

void axis(float x) { drawing::Gi(kAxis, x, kFoot, x, kTop); }

// The buckled shape through three points: points of the support type's
// buckling mode, 4 to 6 mm out at most.
void arc(float x1, float y1, float x2, float y2, float x3, float y3) { drawing::Gc_3P(kShape, x1, y1, x2, y2, x3, y3); }

// A foot or head held against turning: a flat block on the column's end.
void fixedBlock(float x, float y, bool below) { drawing::Gs(kBlock, x - 6, below ? y - 2 : y, 0, 12, 2, 0); }

// A pin: a small circle at the column's end.
void pin(float x, float y) { drawing::Gc(kSupport, x, y, 1, 0, 360); }

// Two rollers either side of the head, against vertical guides: the head
// may move along the column only.
void rollers(float x, float y) {
    for (float side : {-1.0f, 1.0f}) {
        drawing::Gc(kSupport, x + 2.2f * side, y, 1, 0, 360);
        drawing::Gi(kSupport, x + 3.2f * side, y - 3, x + 3.2f * side, y + 3);
    }
}

// The load on the head at (x, y): a bold arrow down onto it, "Pk" above.
void load(float x, float y) {
    drawing::gArrow_Bold(kLoad, x, y, -90, 8);
    drawing::gMoji(0, x - 2, y + 9, "Pk");
}

// Type 1: foot fixed, head free; the column leans over to one side.
void type1(float x) {
    axis(x);
    fixedBlock(x, kFoot, true);
    arc(x, kFoot, x + 1.76f, kFoot + 20, x + 6, kTop);
    pin(x + 6, kTop);
    load(x + 6, kTop + 1);
}

// Type 2: both ends pinned, the head guided between rollers.
void type2(float x) {
    axis(x);
    fixedBlock(x, kFoot - 1, true);
    pin(x, kFoot);
    arc(x, kFoot, x + 5, (kFoot + kTop) / 2, x, kTop);
    pin(x, kTop);
    rollers(x, kTop);
    load(x, kTop + 1);
}

// Type 3: both ends held against turning, the head on a guided plate that
// moves sideways; the column takes an S shape.
void type3(float x) {
    axis(x);
    fixedBlock(x, kFoot, true);
    const float mid = (kFoot + kTop) / 2;
    arc(x, kFoot, x + 0.88f, kFoot + 10, x + 3, mid);
    arc(x + 3, mid, x + 5.12f, kTop - 10, x + 6, kTop);
    drawing::Gs(kBlock, x + 1, kTop, 0, 10, 1.5f, 0);
    // The rail the plate slides under, either side of the load.
    drawing::Gi(kSupport, x - 2, kTop + 2.5f, x + 2.5f, kTop + 2.5f);
    drawing::Gi(kSupport, x + 9.5f, kTop + 2.5f, x + 14, kTop + 2.5f);
    load(x + 6, kTop + 1.5f);
}

// Type 4: foot fixed, head pinned and guided between rollers.
void type4(float x) {
    axis(x);
    fixedBlock(x, kFoot, true);
    const float bend = kFoot + 12;  // the inflection
    arc(x, kFoot, x + 0.6f, kFoot + 6, x + 2, bend);
    arc(x + 2, bend, x + 4, kFoot + 24, x, kTop);
    pin(x, kTop);
    rollers(x, kTop);
    load(x, kTop + 1);
}

// Type 5: both ends fixed, the head guided between rollers.
void type5(float x) {
    axis(x);
    fixedBlock(x, kFoot, true);
    const float low = kFoot + 10, high = kTop - 10;
    arc(x, kFoot, x + 0.59f, kFoot + 5, x + 2, low);
    arc(x + 2, low, x + 4, (kFoot + kTop) / 2, x + 2, high);
    arc(x + 2, high, x + 0.59f, kTop - 5, x, kTop);
    fixedBlock(x, kTop, false);
    rollers(x, kTop - 3);
    load(x, kTop + 2);
}

}  // namespace

void Draw_Type() {
    fw::Cls_Use();
    drawing::Ko = 1;
    drawing::Xoo = drawing::Yoo = drawing::Aoo = 0;
    type1(kColumnX[0]);
    type2(kColumnX[1]);
    type3(kColumnX[2]);
    type4(kColumnX[3]);
    type5(kColumnX[4]);
    // The column length, with its label beside the last column.
    drawing::gSunpo(6, kColumnX[0], kFoot, kColumnX[0], kTop, 25, 0, "", -1);
    drawing::gMoji(0, 128, 138, "L");
    fw::Moji_XY(3, 21, 72, 10, "Type = 1    Type = 2    Type = 3    Type = 4    Type = 5");
    fw::Moji_XY(0, 21, 76, 10, "n = 0.25       n = 1       n = 1    n = 2.046      n = 4");
}

}  // namespace euler_member_picker
