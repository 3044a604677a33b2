// The six sample data sets of the Sample frame.
#include <cmath>
#include <string>

#include "fw/control_names.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "least_squares_fitter.h"
#include "svc/services.h"
#include "window_parts.h"

namespace least_squares_fitter {

namespace {

// Row k - 1 describes sample k. The type is the optTyp index that loadSample selects, the captions
// go to the txtM boxes and the remark to lblRem. The formulas' coefficients stand again in
// samplePoints, so a change belongs in both places.
struct Sample {
    int type;
    const char* xCaption;
    const char* yCaption;
    const char* remark;
};

// clang-format off
const Sample kSamples[] = {
    {4,  " X", " Y", "Y = -0.01915 * X ^ 4 + 0.5294 * X ^ 3 - 4.918 * X ^ 2 + 16.34 * X - 4.929"},
    {8,  " X", " Y", "Y = 1.52 * X ^ 2.13 + 25"},
    {9,  "X",  "Y",  ""},
    {10, " X", " Y", "Y = 138 * e ^ (-0.494 * i) + 67.7"},
    {7,  "Fr / Core", "ﾎﾞ-ﾙﾍﾞｱﾘﾝｸﾞ 等価ﾗｼﾞｱﾙ荷重 計算用の e", "ﾎﾞ-ﾙﾍﾞｱﾘﾝｸﾞ 等価ﾗｼﾞｱﾙ荷重 計算用の e"},
    {10, " 使用時間 (hr)", " 接線力 (N)", "丸ﾍﾞﾙﾄ張力"},
};

const std::vector<Point> kSample3 = {{2, 94.8f},  {5, 87.9f},  {8, 81.3f}, {11, 74.9f}, {14, 68.7f},
                                     {17, 64},    {27, 49.3f}, {31, 44},   {35, 39.1f}, {44, 31.6f}};
const std::vector<Point> kSample5 = {{.01f, .18f}, {.02f, .2f},  {.04f, .24f}, {.07f, .27f},
                                     {.1f, .29f},  {.15f, .32f}, {.2f, .35f},  {.3f, .38f}};
const std::vector<Point> kSample6 = {{1, 43.872f},  {2, 43.776f},   {4, 43.488f}, {20, 41.568f},
                                     {45, 39.456f}, {100, 37.152f}, {200, 36}};
// clang-format on

}  // namespace

// Computes samples 1, 2 and 4 from formulas and copies 3, 5 and 6 from the tables above. It
// touches no control, so the tests call it directly. An unknown number gives an empty list.
std::vector<Point> samplePoints(int k) {
    std::vector<Point> points;
    switch (k) {
        case 1:
            // Steps of 1 in single precision: the last X is the single
            // nearest to 14.1, so the bound keeps it.
            for (float X = 1.1f; X <= 14.1f; X += 1) {
                const double x = X;
                // For X = 1.1 the sum is about 7.7708, stored as 7.77.
                const double y = -.01915 * std::pow(x, 4) + .5294 * std::pow(x, 3) - 4.918 * x * x + 16.34 * x - 4.929;
                points.push_back({X, fw::Pround_Sig(y, 3)});
            }
            break;
        case 2:
            for (int i = 1; i <= 10; ++i) {
                // Point i is drawn from a span of 10 * i, so the X values need not come out in
                // ascending order. Y is computed from the rounded X, so each pair fits the formula
                // as listed.
                const float X = fw::Pround(10 * svc::services().random() * i, 2);
                points.push_back({X, fw::Pround_Sig(1.52 * std::pow(static_cast<double>(X), 2.13) + 25, 2)});
            }
            break;
        case 3: points = kSample3; break;
        case 4:
            for (int i = 1; i <= 8; ++i) {
                // i = 8 gives 9.87648, rounded to 9.88.
                const float X = fw::Pround(1.23456 * i, 2);
                points.push_back({X, fw::Pround_Sig(138 * std::pow(2.718281828, -.494 * X) + 67.7, 3)});
            }
            break;
        case 5: points = kSample5; break;
        case 6: points = kSample6; break;
        default: break;
    }
    return points;
}

void loadSample(int k) {
    if (k < 1 || k > 6) return;
    const Sample& s = kSamples[k - 1];
    // Clears the whole table first, so that no rows of a longer earlier set remain below a shorter
    // sample.
    for (int i = 0; i <= kMaxPoints; ++i) {
        fw::E_(i, 1) = 0;
        fw::E_(i, 2) = 0;
    }
    show(fw::names::lblRem, true);
    // Setting the type runs its Click; an option already set is set afresh.
    if (pm::Control* o = ctl("optTyp", s.type)) {
        o->setValue(0);
        o->setValue(1);
    }
    setText("txtM", s.xCaption, 1);
    setText("txtM", s.yCaption, 2);
    setText(fw::names::lblRem, s.remark);
    const std::vector<Point> points = samplePoints(k);
    int n = 0;
    for (const Point& p : points) {
        ++n;
        fw::E_(n, 1) = p.x;
        fw::E_(n, 2) = p.y;
    }
    // Typ_Show reads this count through pointCount, and with fewer than two points it would reset
    // the entry instead of offering types.
    fw::Ei_MAX = static_cast<int16_t>(n);
    List_Inp_Table();
    // Typ_Show stops at the first blank range box, so all four are filled before it runs. Sample 5
    // gets rows 1 to 8 and X from .01 to .3.
    setText("txtNo", "1", 1);
    setText("txtNo", fw::NumText(n), 2);
    setText("txtHani", fw::NumText(fw::E_(1, 1)), 1);
    setText("txtHani", fw::NumText(fw::E_(n, 1)), 2);
    if (k == 6) {
        // The last measured X is 200; the wider graph range carries the curve on to the forecast
        // at 1000.
        setText("txtHani", "1000", 2);
        // PubObj is shared by all drawing, so it is pointed at Form1 for these notes and then put
        // back.
        pm::Page* current = fw::PubObj;
        fw::PubObj = &Form1;
        fw::Moji_XY_M4(1, 138, 70, 10, "Xmax を 1000 にしています");
        fw::Moji_XY_M4(1, 110, 75, 10, "200 時間 のﾃｽﾄで 1000 時間 後の予測が出来ます");
        fw::Moji_XY_M4(0, 110, 80, 10, "200 時間 のﾃﾞ-ﾀを削除しても、ほぼ同じ結果になります");
        fw::PubObj = current;
    }
    Typ_Show();
    // Comes after Typ_Show, which calls Sousa for optTyp itself.
    Sousa("optSample_" + fw::NumText(k));
    show(fw::names::cmdCalc, true);
}

}  // namespace least_squares_fitter
