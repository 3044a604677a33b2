#include <algorithm>
#include <cmath>
#include <limits>

#include "axle_whirl_sizer.h"
#include "drawing/dimensions.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "fw/column_fit.h"
#include "fw/control_names.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "mass_pages.h"

namespace axle_whirl_sizer {
namespace {

constexpr float kLeft = 20, kRight = 80, kShaftY = 110;
// Levels of mass dimensions below the span's: more would reach the list.
constexpr int kDimensionLevels = 5;
// Page mm a character of a dimension's label takes.
constexpr float kLabelCharWidth = 1.72f;

// Whole millimetres; a length under 10 mm to three significant digits, so
// that a mass 0.5 mm from the support does not read 1.
std::string millimetres(float length) {
    if (std::fabs(length) < 10) return fw::NumText(fw::Pround_Sig(length, 3));
    return fw::NumText(static_cast<long long>(std::lround(length)));
}

void masses() {
    const int n = fw::Ei_MAX;
    float largest = 0;
    for (int i = 1; i <= n; ++i) largest = std::max(largest, std::fabs(fw::E_(i, 1)));
    if (!(largest > 0) || !(Ls > 0)) return;
    // The extension line of the level above runs past its dimension line
    // into this level's label; the label keeps clear of it.
    const auto xOf = [](int i) { return kLeft + (kRight - kLeft) * fw::E_(i, 2) / Ls; };
    const int levels = std::min(n, kDimensionLevels);
    float above = std::numeric_limits<float>::quiet_NaN();
    for (int i = 1; i <= n; ++i) {
        const float x = xOf(i);
        const float h = 10 * std::fabs(fw::E_(i, 1)) / largest;
        drawing::Gs(13.9001f, x, kShaftY + .5f + h / 2, 0, 1.5f, h, 0);
        if (i <= kDimensionLevels) {
            const std::string text = millimetres(fw::E_(i, 2));
            // A label too long for its dimension stands right of it, where
            // the extension lines of the levels below run down through it:
            // then it stands left of the support instead.
            const float width = kLabelCharWidth * static_cast<float>(text.size()) + 2;
            bool crossed = false;
            for (int j = i + 1; j <= levels; ++j) crossed = crossed || (xOf(j) > x && xOf(j) < x + width + 5);
            const float kind = x - kLeft < width && crossed ? 2 : 1;
            drawing::gSunpo(kind, kLeft, kShaftY, x, kShaftY, kShaftY - 7, static_cast<float>(-i), text, -1, above);
        }
        above = x;
    }
}

}  // namespace

void Shaft_Sketch() {
    fw::Cls_Use_Cut();
    drawing::Gi(1.0093f, kLeft + .5f, kShaftY, kRight, kShaftY);
    for (const float x : {kLeft, kRight}) drawing::gArrow_Bold(2.0001f, x, kShaftY - .5f, 90, 0);
    if (!(Ls > 0)) return;
    // The extension lines of the masses' dimensions run down through the
    // span's: its label keeps clear of the one nearest its middle.
    float nearest = std::numeric_limits<float>::quiet_NaN();
    const float middle = (kLeft + kRight) / 2;
    for (int i = 1; i <= std::min<int>(fw::Ei_MAX, kDimensionLevels); ++i) {
        const float x = kLeft + (kRight - kLeft) * fw::E_(i, 2) / Ls;
        if (!(std::fabs(x - middle) >= std::fabs(nearest - middle))) nearest = x;
    }
    drawing::gSunpo(1, kLeft, kShaftY, kRight, kShaftY, kShaftY - 7, 0, millimetres(Ls), -1, nearest);
    masses();
}

void Mass_List() {
    const int n = fw::Ei_MAX;
    if (n <= 0) return showMassPageControls();
    Shaft_Sketch();
    fw::Moji_XY(0, 31, 112.5f, 10, "   単体質量  ");
    const value_pages::Rows rows = massesShown();
    const int shown = rows.last - rows.first + 1;
    for (int r = 1; r <= shown; ++r) {
        const int i = rows.first + r - 1;
        fw::O_Txt(r, 0).clear();
        fw::O_(r, 1) = fw::E_(i, 1);
        fw::O_(r, 2) = fw::E_(i, 2);
        fw::Row_Space(r) = r > 1 && (r - 1) % 5 == 0 ? .5f : 0;
    }
    const char* heads[][2] = {{"質量", " kg"}, {"位置", " mm"}};
    for (int c = 1; c <= 2; ++c) {
        fw::Head_Txt(1, c) = heads[c - 1][0];
        fw::Head_Txt(2, c) = heads[c - 1][1];
        // A mass below 0.05 kg shows its digits rather than 0.
        fw::Col_Keta(c) = c == 1 ? kMassDecimals : 1;
        fw::Col_Width(c) = c == 1 ? 10 : 8;
    }
    fw::fitColumnWidths(1, 2, 1, shown, 2, 10);
    fw::PrintJL_2(28, 115, 10, 0, 2, -1, shown, 2);
    if (pm::Control* label = Form1.find(fw::names::lblCut)) {
        label->move(20, 120);
        label->setVisible(true);
    }
    for (int i = 1; i <= kMaxMasses; ++i) {
        pm::Control* cut = Form1.find(fw::names::optCut, i);
        if (!cut) continue;
        const bool onPage = i >= rows.first && i <= rows.last;
        cut->setValue(0);
        cut->setVisible(onPage);
        if (onPage) cut->move(23, fw::Row_Y(i - rows.first + 1));
    }
    showMassPageControls();
}

}  // namespace axle_whirl_sizer
