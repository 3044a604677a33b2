#include "slider_line_study/slider_line_study.h"

#include <algorithm>
#include <cmath>

#include "drawing/scale.h"
#include "fw/geometry.h"
#include "fw/rounding.h"
#include "fw/trig.h"

namespace slider_line_study {

Position Slider_XY(const Linkage& link, float angle) {
    Position p;
    const float R1 = link.R1;
    p.crankPin = {static_cast<float>(link.pivot.x + R1 * fw::CosD(angle)),
                  static_cast<float>(link.pivot.y + R1 * fw::SinD(angle))};
    const float c = static_cast<float>(R1 * fw::SinD(90 - angle));
    const float s = static_cast<float>(R1 * fw::CosD(90 - angle));
    const float reach = link.L1 * link.L1 - c * c;
    const float h = reach > 0 ? std::sqrt(reach) : 0.0f;
    p.sliderPin = {link.pivot.x, link.pivot.y + s + h};
    const double d = fw::Angle_2P(p.sliderPin.x, p.sliderPin.y, p.crankPin.x, p.crankPin.y);
    const float along = link.L1 + link.L2;
    p.tracer = {static_cast<float>(p.sliderPin.x + along * fw::CosD(d)),
                static_cast<float>(p.sliderPin.y + along * fw::SinD(d))};
    return p;
}

float extensionOf(float R1, float L1, float Retio_L2) { return Retio_L2 * L1 * L1 / R1; }

Corrections correctRanges(StudyInputs& in) {
    Corrections c;
    if (in.l1r1.min < kLeastL1R1) {
        in.l1r1.min = kSafeL1R1;
        c.min = true;
    }
    if (in.l1r1.min > in.l1r1.max) {
        in.l1r1.max = in.l1r1.min;
        c.max = true;
    }
    return c;
}

namespace {

// A step that leaves its start where it was would never end the loop.
bool stalls(const Range& r) { return !(r.min + r.step != r.min); }

// The single-precision counting loop of the boxes: up to Max + 0.001 with
// a positive Step, down to it with a negative one.
template <class Fn>
void stepThrough(const Range& r, Fn&& fn) {
    const float last = r.max + 0.001f;
    for (float v = r.min; r.step > 0 ? v <= last : v >= last; v += r.step) fn(v);
}

}  // namespace

Refusal checkInputs(const StudyInputs& in) {
    if (!(in.R1 > 0)) return Refusal::R1NotPositive;
    if (stalls(in.l1r1)) return Refusal::L1R1StepZero;
    if (!(in.retio.min > 0)) return Refusal::RetioMinNotPositive;
    if (stalls(in.retio)) return Refusal::RetioStepZero;
    // The longest coupler the loops reach: each ratio at most its Max +
    // 0.001, or its Min when that is larger.
    const float l1r1 = std::max(in.l1r1.min, in.l1r1.max + 0.001f);
    const float retio = std::max(in.retio.min, in.retio.max + 0.001f);
    const float L1 = l1r1 * in.R1;
    const float along = L1 + extensionOf(in.R1, L1, retio);
    if (!std::isfinite(along * along)) return Refusal::TooLarge;
    return Refusal::None;
}

int boxOf(Refusal r) {
    switch (r) {
        case Refusal::R1NotPositive:
        case Refusal::TooLarge: return 1;
        case Refusal::L1R1StepZero: return 4;
        case Refusal::RetioMinNotPositive: return 5;
        case Refusal::RetioStepZero: return 7;
        case Refusal::None: break;
    }
    return 0;
}

namespace {

// The lowest point of the tracer's path over the figure's positions: a
// long extension swings it below its start.
float lowestTracer(const Linkage& link, float start) {
    float lowest = start;
    for (int k = 0; k < kPositions; ++k) {
        const float y = Slider_XY(link, 180.0f * static_cast<float>(k) / (kPositions - 1)).tracer.y;
        if (std::isfinite(y)) lowest = std::min(lowest, y);
    }
    return lowest;
}

// Scale and pivot for the page: the tracer's path at its lowest (at crank
// angle 0 unless it swings below) stands 30 page mm above the kit's base
// line, the stroke's left end 30 mm from the left.
void placeOnPage(Figure& f) {
    f.link.pivot = {0, 0};
    const Point start = Slider_XY(f.link, 0).tracer;
    const float topOfSlider = Slider_XY(f.link, 90).sliderPin.y;
    const float lowest = lowestTracer(f.link, start.y);
    f.St = 2 * start.x;
    f.Ko = drawing::gScale(0, f.St, 10, topOfSlider - lowest, 10);
    f.link.pivot = {f.St / 2 + 30 * f.Ko, -lowest + 30 * f.Ko};
}

// Where the height is read: the tracer at crank angle 90, or, when the
// extension is longer than the straight-line one, the highest tracer
// point of the rise from crank angle 1 by 4.5 degrees.
void findHeightPoint(Figure& f) {
    f.start = Slider_XY(f.link, 0).tracer;
    f.hPoint = {f.link.pivot.x, Slider_XY(f.link, 90).tracer.y};
    if (f.retio > 1) {
        f.hPoint = {f.link.pivot.x, f.start.y};
        for (float a = 1; a <= 90; a += 4.5f) {
            const Point t = Slider_XY(f.link, a).tracer;
            if (!(t.y > f.hPoint.y)) break;
            f.hPoint = t;
        }
    }
    f.hOverSt = f.St != 0 ? fw::Pround_Sig((f.hPoint.y - f.start.y) / f.St, 3) : 0.0f;
}

}  // namespace

int runStudy(const StudyInputs& in, const std::function<void(const Figure&)>& onFigure) {
    int count = 0;
    stepThrough(in.l1r1, [&](float l1r1) {
        stepThrough(in.retio, [&](float retio) {
            Figure f;
            f.l1r1 = l1r1;
            f.retio = retio;
            f.link.R1 = in.R1;
            f.link.L1 = l1r1 * in.R1;
            f.link.L2 = extensionOf(in.R1, f.link.L1, retio);
            placeOnPage(f);
            findHeightPoint(f);
            for (int k = 0; k < kPositions; ++k) f.positions[k] = Slider_XY(f.link, 9.0f * k);
            f.n = ++count;
            if (onFigure) onFigure(f);
        });
    });
    return count;
}

}  // namespace slider_line_study
