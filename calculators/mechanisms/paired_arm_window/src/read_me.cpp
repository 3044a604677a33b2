/*
 * Draws the read-me pages and plays the animation of the linkage. Each figure sets the scale Ko,
 * computes a design with Duble_Kink, and lets gDuble_Link draw it and leave its joint coordinates
 * in DL_X and DL_Y. The helpers pick up those points and add levers, cylinder, shovel or crank to
 * them. The animation turns the drive arm in small steps and finds the follower tip for each step
 * from the triangle of arm, rod and pivot distance.
 */
#include <string>
#include <vector>

#include "cylinders/cylinder_drawing.h"
#include "cylinders/cylinder_state.h"
#include "double_link/duble_kink.h"
#include "double_link/motion.h"
#include "double_link_drawing/double_link_drawing.h"
#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/outlines.h"
#include "fw/geometry.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/trig.h"
#include "fw/waiting.h"
#include "lever_drawings/lever_drawings.h"
#include "paired_arm_window/paired_arm_window.h"

namespace paired_arm_window {

namespace {

using double_link::Point;
namespace dld = double_link_drawing;

// Valid after a gDuble_Link call and until the next one, which is why the figures copy the points
// they need straight after drawing.
Point drawn(int k) { return {dld::DL_X[k], dld::DL_Y[k]}; }
float cosD(float a) { return static_cast<float>(fw::CosD(a)); }
float sinD(float a) { return static_cast<float>(fw::SinD(a)); }
float angle(Point a, Point b) { return static_cast<float>(fw::Angle_2P(a.x, a.y, b.x, b.y)); }
// The angle is in degrees: 10 along 90 from (0, 0) gives (0, 10).
Point along(Point from, float r, float a) { return {from.x + r * cosD(a), from.y + r * sinD(a)}; }

void lever(float typ, Point hub, float hubR, Point eye, float eyeR) {
    lever_drawings::gLever10(typ, hub.x, hub.y, hubR, eye.x, eye.y, eyeR);
}
void line(float typ, Point a, Point b) { drawing::Gi(typ, a.x, a.y, b.x, b.y); }

// The follower tip for a drive tip Pd of the current design about pivot p2.
Point followerTip(Point p2, Point Pd) {
    // Pivot, drive tip and follower tip form a triangle with sides n, R2 and Lc, and a is its
    // angle at the pivot, opposite Lc. With R2 = 30, n = 40 and Lc = 50 it is 90 degrees. Two
    // mirrored positions fit these lengths; subtracting a picks the same one each time, so the
    // follower cannot jump across. If both points coincide there is no triangle, and a is taken as
    // 0.
    const double_link::Record& d = double_link::DL;
    const float n = fw::Dist_2P(p2.x, p2.y, Pd.x, Pd.y);
    const float a = n > 0 ? fw::FNV_S(d.R2, n, d.Lc) : 0;
    return along(p2, d.R2, angle(p2, Pd) - a);
}

// The shovel outline round its pivot, and the tip pin.
void shovel(Point p2) {
    static constexpr float kOutline[7][4] = {{1, 0, 0, 20},    {0, 100, -50, 100}, {0, 1350, -80, 100},
                                             {1, 1500, 0, 50}, {0, 1350, 80, 100}, {0, 100, 50, 100},
                                             {1, 1500, 0, 20}};
    // V_ is filled from row 1 and column 0, while the outline table counts both from 0. What the
    // shared table V_ held before in these cells is lost.
    for (int r = 1; r <= 7; ++r)
        for (int c = 0; c < 4; ++c) fw::V_(r, c) = kOutline[r - 1][c];
    drawing::Draw_R(1.0001f, p2.x, p2.y, 170, 1, 6);
    drawing::Draw_R(1.0001f, p2.x, p2.y, 170, 7, 7);
    // The loop above fills columns 0 to 3; columns 4 and 5 read here are not set by it, so this
    // line has to stay behind the Draw_R calls.
    drawing::Gi(1.0001f, fw::V_(1, 4), fw::V_(1, 5), fw::V_(4, 4), fw::V_(4, 5));
}

// The shovel drive: a cylinder swings the sub arm by 90 degrees, the rod
// turns the shovel by 180.
void shovelDrive() {
    // Positions on the page are multiplied by the scale to get drawing units: 75 * 20 = 1500 for
    // the first leader below.
    drawing::Ko = 20;
    const float Ko = drawing::Ko;
    double_link::Duble_Kink(200, 90, 180, 1.5f, 30);
    dld::gDuble_Link(dld::kSketch, 90, 130, 180);
    const double_link::Record& d = double_link::DL;
    const Point p1 = drawn(1), p2 = drawn(2), p5 = drawn(5), p6 = drawn(6);
    lever(0.9001f, p1, 30, p5, 15);
    lever(0.0001f, p5, 10, p6, 10);
    lever_drawings::gLever20_A(-0.0091f, p2.x, p2.y, 20, angle(p2, p6), d.R2, 10, 60, d.R2 + 20, 10);
    // The cylinder's data are global settings, so they have to be in place before gCyl is called.
    cylinders::Kc = 5;
    cylinders::Dc = 50;
    cylinders::Sc = 500;
    cylinders::gCyl(0.0001f, p5.x - 810, p5.y, 0, 0);
    shovel(p2);
    cylinders::gCyl_Pin(0.0001f, 32 * Ko, 147 * Ko, 260, 51, 150, 10, 130, 20, 20);
    // The boom round the shovel pivot, both sides, and the shovel tip's path.
    for (float s : {1.0f, -1.0f}) {
        // With s = -1 each offset changes sign and the arc starts 180 degrees further on, so the
        // second pass is the first one turned half round the pivot.
        const Point from{p2.x + s * 50, p2.y + s * 50};
        line(11.0901f, from, {p2.x + s * 600, p2.y + s * 50});
        drawing::Gc(2.0901f, p2.x + s * 250, p2.y + s * 200, 100, s > 0 ? 60 : 240, 90);
        line(22.0901f, from, {p2.x + s * 30, p2.y + s * 10});
    }
    drawing::Gc(1.9901f, p2.x, p2.y, 600, 6, -180);
    drawing::gLeader_R(1, 75 * Ko, 140 * Ko, 0, 14, "Sub Arm");
    drawing::gLeader_R(1, 82 * Ko, 141 * Ko, 0, 8, "ConRod");
}

// A crank on a gear reducer drives the sub arm of the same kind of linkage.
void crankDrive() {
    drawing::Ko = 1;
    double_link::Duble_Kink(15, 90, 180, 1.2f, 30);
    dld::gDuble_Link(dld::kSketch, 90, 50, 215.32f);
    const double_link::Record& d = double_link::DL;
    const Point p1 = drawn(1), p2 = drawn(2), p3 = drawn(3), p5 = drawn(5);
    // The crank radius is a quarter of the horizontal distance between points 3 and 5. If that is
    // 20, c is 5, the crank centre K lies 20 to the left of p1 and the connecting rod is 20 long.
    const float c = (p3.x - p5.x) / 4;
    // Written as a negation so that NaN stops here as well. The sketch drawn above then stays
    // without a crank.
    if (!(c > 0)) return;
    const Point K{p1.x - 4 * c, (p1.y + p5.y) / 2};
    drawing::Gc(-1.0001f, K.x, K.y, c, 0, 360);
    const Point pin = along(K, c, 60);
    lever(-0.0091f, K, 1, pin, 0.5f);
    const float toPivot = fw::Dist_2P(pin.x, pin.y, p1.x, p1.y);
    // The rod of length 4c joins the crank pin to the middle of the drive arm. The triangle of
    // pin, pivot p1 and arm middle gives the angle at p1, and from it the arm's direction delta.
    const float a = toPivot > 0 ? fw::FNV_S(toPivot, d.R1 / 2, 4 * c) : 0;
    const float delta = angle(p1, pin) - a;
    lever(-0.0091f, pin, 0.5f, along(p1, d.R1 / 2, delta), 0.5f);
    lever_drawings::gLever10_A(-0.9001f, p1.x, p1.y, 1, delta, d.R1, 0.5f);
    const Point Pd = along(p1, d.R1, delta);
    // Uses the current design in DL, so no other Duble_Kink call may come between the sketch and
    // this line.
    const Point T = followerTip(p2, Pd);
    lever(-0.0001f, Pd, 0.5f, T, 0.5f);
    lever(-0.0091f, p2, 1, T, 0.5f);
}

struct Line {
    float y, colour;
    const char* text;
};
// clang-format off
constexpr Line kReadMe[] = {
    {11, 1, "下図は ﾊﾟﾜ- ｼｬﾍﾞﾙ の ｼｬﾍﾞﾙを駆動している部分の略図です。"},
    {17, 0, "一般に直動ｼﾘﾝﾀﾞでｱ-ﾑを揺動する時のｱ-ﾑの揺動角度は最大120(deg)といわれています。"},
    {23, 0, "下図の様に Sub Arm と ConRod を追加すると、180(deg)の揺動角度を得られます。"},
    {95, 0, "上図では、ｼｬﾍﾞﾙの揺動角度は180(deg)ですが、200(deg)でﾘﾝｸ角 min 30(deg)も可能です。"},
    {110, 0, "下図は 減速機に取りつけたのｸﾗﾝｸでﾜ-ｸのｱ-ﾑを180(deg)駆動している略図です。"},
    {115, 0, "負荷の慣性ﾓ-ﾒﾝﾄが大きい時、ｻ-ﾎﾞﾓ-ﾀを使用すればﾜ-ｸの旋回はｽﾑ-ｽﾞに出来ます。"},
    {120, 0, "しかしｻ-ﾎﾞﾓ-ﾀは高価です。"},
    {155, 0, "汎用ﾓ-ﾀを使用して上図の様にｱ-ﾑを追加すると、容易にｻｲﾝｶ-ﾌﾞに近い動きが得られます。"},
    {160, 0, "制御も容易で安価です。一度検討してみてください。"},
};
// clang-format on

}  // namespace

// Both figures set their own scale and design, so neither depends on what the other leaves behind.
// The text is written last, over the drawings.
void Read_Me() {
    fw::Show_Read_Me([] {
        shovelDrive();
        crankDrive();
        for (const Line& l : kReadMe) fw::Moji_XY(l.colour, 21, l.y, 10, l.text);
    });
}

void Anime() {
    // Opens the page with nothing on it. PubObj is read after this call, so that the frames below
    // go to the page just shown.
    fw::Show_Read_Me([] {});
    pm::Page* page = fw::PubObj;
    drawing::Ko = 1;
    double_link::Duble_Kink(20, 90, 180, 1.5f, 30);
    dld::gDuble_Link(dld::kSketch, 90, 130, 204.36f);
    // A copy, while followerTip reads the live DL. The two agree because nothing in the loop
    // computes another design.
    const double_link::Record d = double_link::DL;
    const Point p1 = drawn(1), p2 = drawn(2), p5 = drawn(5), p6 = drawn(6);
    const float Ao15 = dld::DL_Ao15;
    std::vector<Point> drivePath, followerPath;
    for (int k = 0;; ++k) {
        // 50 equal steps: with A1 = 90 a frame turns 1.8 degrees, k = 50 reaches 90 and k = 51
        // ends the loop, which makes 51 frames. The 0.001 keeps rounding from dropping the last
        // frame.
        const float w = k * d.A1 / 50;
        if (w > d.A1 + 0.001f) break;
        // The whole page is wiped for each frame, so the captions, the start position and the
        // paths so far are drawn again every time.
        if (page) page->cls();
        fw::Moji_XY(3, 46, 16, 11, "駆動側 ｱ-ﾑ 揺動角度 =  90 (deg)");
        fw::Moji_XY(3, 46, 21, 11, "従動側 ｱ-ﾑ 揺動角度 = 180 (deg)");
        lever(0.0901f, p1, 2, p5, 1);
        lever(0.0901f, p2, 2, p6, 1);
        line(8.0901f, p1, p5);
        line(8.0901f, p2, p6);
        // The drive arm starts at the angle gDuble_Link left in DL_Ao15 and turns towards smaller
        // angles.
        const Point Pd = along(p1, d.R1, Ao15 - w);
        const Point T = followerTip(p2, Pd);
        drivePath.push_back(Pd);
        followerPath.push_back(T);
        // Frame k has k segments in each path; the first frame has a single point and draws none.
        for (const auto* path : {&drivePath, &followerPath})
            for (std::size_t i = 1; i < path->size(); ++i) line(1.0901f, (*path)[i - 1], (*path)[i]);
        lever(-0.9001f, p1, 2, Pd, 1);
        lever(-0.0001f, Pd, 0.5f, T, 0.5f);
        lever(-0.0091f, p2, 2, T, 1);
        // Sets the pace, and is where a newly chosen command can end the animation.
        fw::Wait_Sec(0.1f);
    }
}

void Read_Me_Given() {
    fw::Show_Read_Me([] {
        fw::Moji_XY(0, 16, 16, 10, "paired_arm_sweep を実行した時は Lc / R2 が変化しましが、");
        fw::Moji_XY(0, 16, 21, 10, "この ﾌﾟﾛｸﾞﾗﾑは　Lc / R2 を指定して計算します。");
    });
}

void Read_Me_Placeholder() { fw::Read_Me_Tmpl(); }

void Read_Me_Placeholder_2() {
    fw::Read_Me_Tmpl({.examples = {"6300 デ－タ", "       Di   Do  B   R      Cr     Cor     IN/(YR)"}});
}

}  // namespace paired_arm_window
