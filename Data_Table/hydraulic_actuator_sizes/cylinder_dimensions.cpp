#include "cylinder_dimensions.h"

#include <limits>
#include <span>

#include "cylinders/cylinder_state.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "fw/tables.h"
#include "fw/pens.h"

namespace hydraulic_actuator_sizes {
namespace {

using cylinders::Cyl_;
using cylinders::Ic;

// An x of the figure: the head pin X, the rod pin E, or outline point i,
// moved by a number of page mm (koSteps * Ko model mm).
enum class Base { Head, Rod, Point };
struct Xs {
    Base base;
    int point = 0;
    float koSteps = 0;
};
constexpr Xs X{Base::Head};
constexpr Xs E{Base::Rod};
constexpr Xs x(int i, float koSteps = 0) { return {Base::Point, i, koSteps}; }

// A height above (sign 1) or below (-1) the axis: half a catalog diameter
// h(Lk), a whole catalog length, half a knuckle width or the knuckle pin's
// radius.
enum class Height { Axis, HalfOf, WholeOf, RodKnuckle, HeadKnuckle, RodPin };
struct Ys {
    int sign;
    Height height;
    int column = 0;
};
constexpr Ys axis{1, Height::Axis};
constexpr Ys h(int k) { return {1, Height::HalfOf, k}; }
constexpr Ys mh(int k) { return {-1, Height::HalfOf, k}; }
constexpr Ys whole(int k) { return {1, Height::WholeOf, k}; }
constexpr Ys mwhole(int k) { return {-1, Height::WholeOf, k}; }
constexpr Ys bt{1, Height::RodKnuckle};
constexpr Ys mbt{-1, Height::RodKnuckle};
constexpr Ys bb{1, Height::HeadKnuckle};
constexpr Ys mbb{-1, Height::HeadKnuckle};
constexpr Ys mpin{-1, Height::RodPin};

// One gSunpo: horizontal kinds 1 to 3 have their line at the axis height,
// the vertical kind 6 at the x `line`.
struct Dim {
    const char* label;
    int kind;
    Xs x1;
    Ys y1;
    Xs x2;
    Ys y2;
    float offset;
    Xs line = X;
};
// A vertical dimension across the axis at x1, from the lower to the upper
// height.
constexpr Dim across(const char* label, Xs at, Ys upper, Xs line, float offset) {
    return {label, 6, at, {-upper.sign, upper.height, upper.column}, at, upper, offset, line};
}

// clang-format off
constexpr Dim kRoundBarHead[] = {
    {"[5]", 1, X, whole(5), x(1), h(18), 1},
    {"[6]", 1, x(1), mh(18), x(2), axis, -1},
    {"[B_Kn_T]", 1, x(8), bt, x(9), bt, 2.6f},
    {"U13", 1, x(1), h(18), x(3), h(19), 3},
    {"U15", 1, x(1), h(18), x(5), h(20), 3.8f},
    {"[8]", 3, x(6), h(9), x(8), bt, 3.8f},
    {"Sc + ScD + [4] + 3*Saba", 1, x(1), mh(18), x(7), mh(9), 4.6f},
    {"Saba + [7]", 2, x(3), mh(19), x(6), mh(9), -1.8f},
    {"Sc + ScD + [21] + 3*Saba", 1, X, mwhole(5), x(7), mh(9), -3},
    {"Sc + ScD + [21] + 3*Saba + B_Kn_T/2", 1, X, mwhole(5), E, mpin, -4.2f},
    across("18", x(1), h(18), x(2), 4),
    across("19", x(2, 10), h(19), x(2), 5),
    across("20", x(4), h(20), x(4), -0.6f),  // its line clear of Saba + [7]
    across("9", x(7), h(9), x(7), 0.8f),
    across("B Kn T", x(9), bt, x(9), 1.5f),
};
// clang-format on
// Type 3 moves the two pin-to-pin lines a little further down.
constexpr float kRamOffsets[] = {-3.5f, -4.5f};
constexpr int kPinToPinRows[] = {8, 9};

// clang-format off
constexpr Dim kType2[] = {
    {"B_Kn_B", 1, x(1), bb, x(2), bb, 3},
    {"[8]", 2, x(2), bb, x(4), h(9), -3},
    {"[7]", 2, x(4), h(9), x(7), h(18), 4},
    {"[6]", 3, x(8), mh(18), x(9), mh(19), 1.3f},
    {"U810", 1, x(8), h(18), x(10), h(19), 3},
    {"U812", 1, x(8), h(18), x(13), h(9), 4},
    {"Saba + [7]", 2, x(10), mh(19), x(13), mh(9), -1.8f},
    {"[8]", 1, x(13), h(9), x(15), bt, 4},
    {"B_Kn_T", 1, x(15), bt, x(16), bt, 3},
    {"Sc + ScD + [4] + 3*Saba", 1, x(8), mh(18), x(15), mbt, -3},
    {"Sc + ScD + [21] + 3*Saba", 1, x(2), mbb, x(15), mbt, -4},
    {"B_Kn_B/2 + Sc + ScD + [21] + 3*Saba + B_Kn_T/2", 1, X, mpin, E, mpin, -5.2f},
    across("B Kn B", x(1), bb, x(1), -1),
    across("9", x(2), h(9), x(2), -0.1f),
    across("20", x(6), h(20), x(6), 1.3f),  // its label right of the tube walls
    across("18", x(8), h(18), x(9), 4),
    across("19", x(9), h(19), x(9), 5),
    across("20", x(12), h(20), x(12), -1),
    across("9", x(14), h(9), x(14), 0.8f),
    across("B Kn T", x(16), bt, x(16), 1.5f),
};
// clang-format on

// clang-format off
constexpr Dim kType4[] = {
    {"[8]", 2, x(2), bb, x(4), h(9), 4.8f},  // below the formula line
    {"[8]", 1, x(12), h(9), x(13), h(9), 4.1f},
    {"[11]", 3, x(4), h(9), x(7), h(18), 2.9f},
    {"Saba + [7]", 2, x(9), mh(19), x(12), mh(9), 2.9f},
    {"B_Kn_B", 1, x(1), bb, x(2), bb, 3.2f},
    {"B_Kn_T", 1, x(13), h(9), x(15), bt, 3.2f},
    {"U79", 1, x(7), h(18), x(9), h(19), 3.7f},
    {"U711", 1, x(7), h(18), x(12), h(9), 4.5f},
    {"Sc + ScD + [4] + 3*Saba", 1, x(7), mh(18), x(13), mh(9), -2},
    {"Sc + ScD + [21] + 3*Saba", 1, x(2), mh(9), x(13), mh(9), -3.4f},  // below the tube's outline
    {"B_Kn_B/2 + Sc + ScD + [21] + 3*Saba + B_Kn_T/2", 1, X, mwhole(5), E, mpin, -4.4f},
    across("B Kn B", x(1), bb, x(1), -1),
    across("9", x(2), h(9), x(2), -0.1f),
    across("18", x(7), h(18), x(7), 1.4f),  // its label right of the wall
    across("19", x(8), h(19), x(8), 2),
    across("20", x(11), h(20), x(11), -1),
    across("9", x(13), h(9), x(13), 0.8f),
    across("B Kn T", x(15), bt, x(15), 1.5f),
};
// clang-format on

// clang-format off
constexpr Dim kEyes[] = {
    {"U12", 1, x(1), h(19), x(2), h(19), 1.8f},
    {"U14", 3, x(1), h(19), x(4), h(20), 3.4f},
    {"Saba + [7]", 2, x(2), mh(19), x(4), mh(20), -2},
    {"[5]", 1, X, axis, x(1), mh(19), -3.5f},
    {"[10]", 1, x(4), mh(20), E, axis, -3.5f},
    {"Sc + ScD + [4] + 3*Saba", 1, x(1), mh(19), x(4), mh(20), -3.5f},
    {"Sc + ScD + [21] + 3*Saba", 1, X, axis, E, axis, -4.5f},
    across("19", x(1), h(19), x(1), 2),
    across("20", x(3), h(20), x(3), -1),
};
// clang-format on

float column(int k) { return Cyl_(Ic, k); }

float xOf(Xs at) {
    float v = kHeadPinX;
    if (at.base == Base::Rod) v += cylinders::L_Pin_Pin;
    if (at.base == Base::Point) v += fw::V_(at.point, 1);
    return v + at.koSteps * drawing::Ko;
}

float heightOf(Ys at) {
    float v = 0;
    switch (at.height) {
        case Height::Axis: v = 0; break;
        case Height::HalfOf: v = column(at.column) / 2; break;
        case Height::WholeOf: v = column(at.column); break;
        case Height::RodKnuckle: v = cylinders::B_Kn_T / 2; break;
        case Height::HeadKnuckle: v = cylinders::B_Kn_B / 2; break;
        case Height::RodPin: v = cylinders::Dp_Cyl_T / 2; break;
    }
    return static_cast<float>(at.sign) * v;
}

constexpr float kLabelOnly = -11;  // gSunpo: the label alone, no measured value
constexpr float kBlack = fw::pens::code(0, 0, 0, 0);

// A vertical label keeps off the centre line at y, which runs across every
// dimension measured across the axis, and clear of its own line.
void draw(const Dim& d, float y, float offset) {
    const bool vertical = d.kind == 6;
    const float line = vertical ? xOf(d.line) : y;
    const float clearAt = vertical ? y : std::numeric_limits<float>::quiet_NaN();
    drawing::gSunpo(static_cast<float>(d.kind) + kBlack, xOf(d.x1), y + heightOf(d.y1), xOf(d.x2), y + heightOf(d.y2),
                    line, offset, d.label, static_cast<int16_t>(kLabelOnly), clearAt);
}

void drawAll(std::span<const Dim> dims, float y) {
    for (const Dim& d : dims) draw(d, y, d.offset);
}

// The pin leaders name the column that gives the diameter; they start at
// the pin's centre (no radius value after the name: the figure is a key to
// the columns, not a measured drawing).
void pinLeader(float code, Xs at, float y, float length, const char* text) {
    drawing::gLeader_R(code, xOf(at), y, 0, length, text);
}
// A leader whose elbow stands `length` page mm beyond the rim of a pin of
// diameter D, so that its text keeps off the pin's circle however short the
// leader asked for.
void pinLeaderOutside(float code, Xs at, float y, float D, float length, const char* text) {
    const float rim = drawing::Ko > 0 ? D / 2 / drawing::Ko : 0;
    pinLeader(code, at, y, rim + length, text);
}

}  // namespace

void drawDimensions(int Kc, float y) {
    switch (Kc) {
        case 1:
        case 3: {
            const std::span<const Dim> dims(kRoundBarHead);
            for (std::size_t i = 0; i < dims.size(); ++i) {
                float offset = dims[i].offset;
                if (Kc == 3)
                    for (int k = 0; k < 2; ++k)
                        if (static_cast<int>(i) == kPinToPinRows[k]) offset = kRamOffsets[k];
                draw(dims[i], y, offset);
            }
            pinLeader(3.0001f, X, y, 10, "D=[12]");
            pinLeader(4.0001f, E, y, 15, "D=Dp_Cyl_T");
            break;
        }
        case 2:
        case 4:
            drawAll(Kc == 2 ? std::span<const Dim>(kType2) : std::span<const Dim>(kType4), y);
            // The head pin of the knuckle types has the knuckle pin's diameter.
            pinLeader(3.0001f, X, y, 15, "D=Dp_Cyl_T");
            pinLeader(4.0001f, E, y, 15, "D=Dp_Cyl_T");
            break;
        case 5:
        case 6:
            drawAll(kEyes, y);
            pinLeader(3.0001f, X, y, 15, "D=[12]");
            pinLeaderOutside(3.0001f, E, y, Cyl_(Ic, 13), 3, "D=[13]");
            break;
        default: break;
    }
}

}  // namespace hydraulic_actuator_sizes
