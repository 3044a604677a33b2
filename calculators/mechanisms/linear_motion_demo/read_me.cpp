/*
 * Draws the read-me page with three sample linkages and a closing text. Read_Me gives writeReadMe
 * to fw::Show_Read_Me; writeReadMe sets the shared drawing scale and origin, then draws the
 * samples in table order. Each sample is animated position by position with a wait between, and
 * its positions are kept for the path, outlines and leaders added afterwards. Leaving the page
 * during a wait ends the whole drawing, closing text included.
 */
#include <string>
#include <vector>

#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/texts.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/text_lines.h"
#include "fw/waiting.h"
#include "lever_drawings/lever_drawings.h"
#include "linear_motion_demo.h"

namespace linear_motion_demo {
namespace {

using namespace slider_line_study;

struct Leader {
    float code, length;
};

struct Text {
    float x, y;
    const char* text;
};

// One sample linkage of the page, in page millimetres.
struct SampleFigure {
    float R1, L1, Retio_L2;
    Point pivot;
    float guideLength;
    std::vector<Text> texts;
    // Crank angles in degrees, both ends included. The step must be above 0 or the drawing loop
    // would not end. 15 to 165 by 15 and 65 to 115 by 5 give 11 positions each, 0 to 180 by 9
    // gives 21.
    float firstAngle, lastAngle, step;
    Leader r1, l1, l2;
};

const std::vector<SampleFigure>& samples() {
    static const std::vector<SampleFigure> kSamples = {
        {20,
         20,
         1,
         {60, 115},
         40,
         {{20, 170, "Velkandro の 厳正直線運動機構"}, {20, 165, "R1 = L1 = L2"}},
         15,
         165,
         (165.0f - 15) / 10,
         {3.0001f, 11},
         {1.0001f, 10},
         {1.0001f, 10}},
        {15,
         20,
         1,
         {140, 125},
         35,
         {{110, 170, "Velkandro の 近似直線運動機構"},
          {110, 165, "L2 / L1 = L1 / R1"},
          {150, 165, "ｱ-ﾑ揺動角 < 50 (deg)"}},
         65,
         115,
         5,
         {350.0001f, 11},
         {1.0001f, 8},
         {350.0001f, 4}},
        {15,
         20,
         1,
         {140, 50},
         35,
         {{110, 100, "Velkandro の 近似直線運動機構"},
          {110, 95, "ｱ-ﾑ揺動角 を 180 (deg) まで拡大した時"},
          {110, 90, "L2 / L1 = L1 / R1"}},
         0,
         180,
         9,
         {1.0001f, 11},
         {1.0001f, 8},
         {1.0001f, 8}},
    };
    return kSamples;
}

// "<--- 戻る" during a wait unloads the page: the drawing stops there.
bool stillShown() { return fw::PubObj == &fw::Form_Read_Me && fw::Form_Read_Me.loaded(); }

Point middle(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

void sketchLine(float code, Point a, Point b) { drawing::Gi(code, a.x, a.y, b.x, b.y); }

// Every position stays on the page; then the path, the links at the first
// position as outlines, the crank's arc and the leaders. False when the
// page was left during a wait.
bool drawSample(const SampleFigure& s) {
    // A ratio of 1 means L2 / L1 = L1 / R1: R1 = 15 with L1 = 20 gives L2 of about 26.7, and R1 =
    // L1 = 20 gives 20.
    const Linkage link{.R1 = s.R1, .L1 = s.L1, .L2 = extensionOf(s.R1, s.L1, s.Retio_L2), .pivot = s.pivot};
    sketchLine(1.0901f, s.pivot, {s.pivot.x, s.pivot.y + s.guideLength});
    for (const Text& t : s.texts) drawing::gMoji(-0.0001f, t.x, t.y, t.text);
    std::vector<Position> kept;
    // The 0.001 margin keeps the last angle in when repeated addition of the step rounds slightly
    // above it.
    for (float a = s.firstAngle; a <= s.lastAngle + 0.001f; a += s.step) {
        const Position p = Slider_XY(link, a);
        kept.push_back(p);
        sketchLine(1.0001f, s.pivot, p.crankPin);
        sketchLine(1.0091f, p.sliderPin, p.tracer);
        drawing::Gc(1.9001f, p.tracer.x, p.tracer.y, 0.5f, 0, 360);
        fw::Wait_Sec(0.2f);
        // Checked straight after the wait, the point where the page can be unloaded, so nothing
        // more is drawn on it.
        if (!stillShown()) return false;
    }
    // Written as k + 1 < size because size() is unsigned and size() - 1 would wrap on an empty
    // list. Eleven positions give ten segments.
    for (std::size_t k = 0; k + 1 < kept.size(); ++k) sketchLine(1.0091f, kept[k].tracer, kept[k + 1].tracer);
    // Needs at least one position, which holds while firstAngle does not exceed lastAngle.
    const Position& first = kept.front();
    lever_drawings::gLever10(-0.0001f, s.pivot.x, s.pivot.y, 2, first.crankPin.x, first.crankPin.y, 1);
    lever_drawings::gLever10(-0.0001f, first.sliderPin.x, first.sliderPin.y, 1, first.tracer.x, first.tracer.y, 1);
    drawing::Gc(1.0901f, s.pivot.x, s.pivot.y, s.R1, s.firstAngle, s.lastAngle);
    const Point r1 = middle(s.pivot, first.crankPin);
    const Point l1 = middle(first.crankPin, first.sliderPin);
    // The extension L2 starts at the crank pin, not at the slider pin, so its leader points
    // between pin and tracer.
    const Point l2 = middle(first.crankPin, first.tracer);
    drawing::gLeader(s.r1.code, r1.x, r1.y, s.r1.length, "R1");
    drawing::gLeader(s.l1.code, l1.x, l1.y, s.l1.length, "L1");
    drawing::gLeader(s.l2.code, l2.x, l2.y, s.l2.length, "L2");
    return true;
}

void writeTexts() {
    fw::TextCursor at{20, 100};
    fw::Moji_Down(at, 3, 1, -10, "上の画は Velkandro の 厳正直線運動機構です");
    fw::Moji_Down(at, 3, 2, -10, "右の画は Velkandro の 近似直線運動機構です");
    fw::Moji_Down(at, 0, 2, 10, "近似直線運動機構の時は揺動角度は50度以下で近似直線");
    fw::Moji_Down(at, 0, 1, 10, "50度を越えると右下の様な軌跡になります");
    fw::Moji_Down(at, 0, 1, 10, "この奇跡を利用して、移積装置が出来ます");
}

void writeReadMe() {
    // The study's figures set the same Ko to their own scale, so it is set back to 1 before page
    // millimetres are used.
    drawing::Ko = 1;
    drawing::Xoo = drawing::Yoo = drawing::Aoo = 0;
    for (const SampleFigure& s : samples())
        if (!drawSample(s)) return;
    writeTexts();
}

}  // namespace

void Read_Me() { fw::Show_Read_Me(writeReadMe); }

}  // namespace linear_motion_demo
