#include <cmath>
#include <functional>
#include <string>

#include "fw/form.h"
#include "fw/form2.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "graphs/curves.h"
#include "graphs/loglog_axes.h"
#include "graphs/markers.h"
#include "rated_torque_review.h"

namespace rated_torque_review {
namespace {

struct Curve {
    float from, to;
    float (*f)(float V);
    float pen;
    const char* label;
    int16_t colour;
    int at;  // point of the label
    float leader, angle;
};

// The third Barth curve labelled at its start, above and left of it
// (to its right the label would leave the grid): further on, the
// recommended curve, drawn over the labels, runs through the label's place.
// clang-format off
const Curve kCurves[] = {
    {.1f, 10, [](float V) { return 3.05f / (3.05f + V); },              .9f,   "Barth の 式", 1, 20, 5, 240},
    {5,   20, [](float V) { return 6.1f / (6.1f + V); },                .9f,   "Barth の 式", 1, 80, 5, 60},
    {20,  50, [](float V) { return 5.55f / (5.55f + std::sqrt(V)); },   .9f,   "Barth の 式", 1, 1, 5, 120},
    {.1f, 10, [](float V) { return 1 - std::sqrt(V) / 6; },             .009f, "AGMA の 式",  3, 20, 3, 60},
};
const Curve kRecommended =
    {.1f, 50, [](float V) { return .7228f * std::pow(V, -.1269f); },    .9902f, "お奨め の 式 ", 9, 2, 7, 240};

struct Legend {
    int16_t colour;
    float y;
    const char* text;
};
const Legend kLegend[] = {
    {1, .4f,   "Barth の 式 "},
    {9, .375f, "この式は余りにも不連続性が大きい "},
    {1, .35f,  "V = 0.5～10   f = 3.05 / (3.05 + V) "},
    {1, .325f, "V = 5  ～20   f = 6.10 / (6.10 + V) "},
    {1, .303f, "V = 20 ～50   f = 5.55 / (5.55 + Sqr(V)) "},
    {3, .268f, "AGMA の 式"},
    {3, .249f, "V = 0.1～10   f = 1 - Sqr(V)/6 "},
};
const Legend kRecommendedLegend[] = {
    {9, .218f, "お奨め の 式"},
    {9, .201f, "V = 0.1～10   f = = 0.7228 * V^(-0.1269) "},
};
// clang-format on

void textColourSpeedFactorSheet(int16_t index) {
    if (fw::PubObj) fw::PubObj->setForeColor(fw::Color_N(index));
}

// The curve in 100 steps from its start while V stays within its end,
// into O_ column 1, drawn and labelled.
void drawCurve(const Curve& c) {
    const float step = (c.to - c.from) / 100;
    int n = 0;
    for (float V = c.from; V <= c.to; V += step) {
        ++n;
        fw::O_(n, 0) = V;
        fw::O_(n, 1) = c.f(V);
    }
    fw::O_(0, 1) = static_cast<float>(n);
    graphs::Grid_LL_Line_O(c.pen, 1, 1, n);
    textColourSpeedFactorSheet(c.colour);
    graphs::Grid_LL_M(fw::O_(c.at, 0), fw::O_(c.at, 1), c.leader, c.angle, c.label);
    textColourSpeedFactorSheet(9);
}

void legend(const Legend& l) {
    textColourSpeedFactorSheet(l.colour);
    graphs::Grid_LL_M(.15f, l.y, 0, 0, l.text);
}

}  // namespace

void Speed_Factor_Sheet() {
    fw::PubObj = &fw::Form2;
    fw::Form2.show();
    fw::Form2.cls();
    fw::Moji_XY(0, 25, 10, 10, "歯車強度設計の参考書 「速度係数」 の 節 に 載っている 公式 の 比較");
    fw::Moji_XY(0, 100, 18, 10, "AGMA : American Gear Manufacturers Aaaociation");
    graphs::Grid_LL(10, 200, 0, 165, .1f, 50, .2f, 1, "V = 周速 (m/sec)", "f = 速度係数");
    for (const Curve& c : kCurves) drawCurve(c);
    const bool recommended = fw::AN_Mode != 0;
    if (recommended) drawCurve(kRecommended);
    for (const Legend& l : kLegend) legend(l);
    if (recommended)
        for (const Legend& l : kRecommendedLegend) legend(l);
    textColourSpeedFactorSheet(9);
}

}  // namespace rated_torque_review
