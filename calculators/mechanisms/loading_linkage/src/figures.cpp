#include "loading_linkage/figures.h"

#include "drawing/arcs.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "drawing/scale.h"
#include "lever_drawings/lever_drawings.h"

namespace loading_linkage {

namespace {

Point middle(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

void line(float code, Point a, Point b) { drawing::Gi(code, a.x, a.y, b.x, b.y); }

}  // namespace

bool drawPosition(Linkage& k, float A) {
    if (!Solve(k, A)) return false;
    const float Ko = drawing::Ko;
    const float h = bossRadius(k.Lw), h2 = h / 2;
    for (const Holder hook : {HookP7, HookP6})
        drawing::Gc(1.0001f, k.holder[hook].x, k.holder[hook].y, h, k.ph + 1, -178);
    const Point plate = k.holder[PlateCentre];
    drawing::Gs(3.0001f, plate.x, plate.y, k.ph, k.Lw - 5 * h, h, 0);
    lever_drawings::gLever10(-0.0001f, k.P1.x, k.P1.y, 2.5f * Ko, k.P3.x, k.P3.y, 1.5f * Ko);
    lever_drawings::gLever10(-0.0001f, k.P2.x, k.P2.y, Ko, k.P4.x, k.P4.y, Ko);
    const Point e7 = k.holder[EyeP7], e6 = k.holder[EyeP6];
    lever_drawings::gLever30(-0.0001f, k.P3.x, k.P3.y, h, k.P4.x, k.P4.y, h2, e7.x, e7.y, h2, e6.x, e6.y, h2);
    return true;
}

float explanatoryScale() { return 1.5f * drawing::gScale(0, 1900, 5, 1300, 10); }

void drawExplanatory(Linkage& k, float px, float py) {
    drawing::Ko = explanatoryScale();
    drawing::Xoo = 0;
    drawing::Yoo = 0;
    drawing::Aoo = 0;
    const float Ko = drawing::Ko;
    const float u12 = k.P2.x - k.P1.x, v12 = k.P2.y - k.P1.y;
    k.P1 = {k.R1 + px * Ko, k.R1 + py * Ko};
    k.P2 = {k.P1.x + u12, k.P1.y + v12};
    k.refFlag = -1;
    if (!Solve(k, k.A1_S)) return;
    // The work laid horizontal.
    k.P6 = {k.P5.x + k.L56, k.P5.y};
    k.P7 = {k.P5.x - k.L57, k.P5.y};

    struct Label {
        const char* text;
        Point at;
        float dir, length;
    };
    const Label points[] = {{"(1)", k.P1, 3, 7}, {"(2)", k.P2, 4, 4}, {"(3)", k.P3, 1, 4}, {"(4)", k.P4, 1, 4},
                            {"(5)", k.P5, 1, 4}, {"(6)", k.P6, 4, 4}, {"(7)", k.P7, 3, 4}};
    for (const Label& l : points) drawing::gLeader(l.dir, l.at.x, l.at.y, l.length * Ko, l.text);
    const Point r2 = middle(k.P4, k.P2);
    drawing::gLeader(1.9001f, r2.x, r2.y, 4 * Ko, "R2");
    const Label links[] = {
        {"R1", middle(k.P1, k.P3), 0, 0}, {"L1", middle(k.P3, k.P4), 0, 0}, {"L2", middle(k.P3, k.P5), 0, 0}};
    for (const Label& l : links) drawing::gLeader(3.9001f, l.at.x, l.at.y, 4 * Ko, l.text);

    for (const Point p : {k.P1, k.P2}) drawing::Gc(-101.9001f, p.x, p.y, Ko, 0, 360);
    for (const Point p : {k.P3, k.P4}) drawing::Gc(-1.9001f, p.x, p.y, 0.5f * Ko, 0, 360);
    line(1.0001f, k.P1, k.P3);
    line(1.0001f, k.P2, k.P4);
    line(1.0001f, k.P4, k.P5);
    line(1.9001f, k.P7, k.P6);
    drawing::gSunpo(1, k.P5.x, k.P5.y, k.P6.x, k.P6.y, k.P5.y, -1, "L56", -1);
    drawing::gSunpo(1, k.P7.x, k.P7.y, k.P6.x, k.P6.y, k.P5.y, -2, "Lw", -1);
}

}  // namespace loading_linkage
