/*
 * Finds the dimension row for a motor power and ratio, notes it in RedSel and draws the reducer's
 * outline from eleven points measured from the flange face. An unturned figure then gets its
 * flange bolts and, depending on RedMB_V_Dim_Mode, its dimensions, so that mode has to be set
 * before the call. The outline uses rows 1 to 11 of V_ and the bolt head rows 21 to 23. Refused
 * calls return before RedSel or the page is touched.
 */
#include <cmath>
#include <string>

#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/line_type.h"
#include "drawing/lines.h"
#include "drawing/outlines.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/tables.h"
#include "gear_drives/gear_drawings.h"
#include "gear_drives/reducer_selection.h"
#include "gears/cycloidal_reducer_catalog.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace gear_drives {

float RedMB_V_Dim_Mode = 0;

namespace {

using gears::RedMB_V_;

void clearMode() { RedMB_V_Dim_Mode = 0; }
RESETS_ENTRY("gear_drives.reducer_drawing", resets::Layer::Modules, &clearMode);

constexpr float kPowers[] = {.1f, .2f, .4f, .75f, 1.5f, 2.2f, 3.7f};

void setVertex(int row, double x, double y) {
    fw::V_(row, 1) = fw::CSng(x);
    fw::V_(row, 2) = fw::CSng(y);
}

int rowsOnRecord() {
    const float n = RedMB_V_(0, 0);
    // The negated test makes a NaN count as no rows, like 0.
    if (!(n >= 1)) return 0;
    return n < RedMB_V_.lastRow() ? static_cast<int>(n) : RedMB_V_.lastRow();
}

// First row of at least power PM whose largest ratio reaches the ratio.
int rowFor(float PM, float ratio) {
    // The first match in catalog order wins, so the order of the rows decides which size is drawn.
    // The lower ratio limit is not compared here, while c_RedMB_V does compare it, so the two can
    // settle on different rows.
    const int n = rowsOnRecord();
    for (int i = 1; i <= n; ++i)
        if (RedMB_V_(i, 1) >= PM && RedMB_V_(i, 3) >= ratio) return i;
    return 0;
}

// Bolt, head across flats and chamfer by the flange's bolt-hole diameter.
struct Bolt {
    double size = 0, head = 0, chamfer = 0;
};
Bolt boltFor(float hole) {
    if (hole == 9) return {8, 13, .5};
    if (hole == 11) return {10, 16, .6};
    if (hole == 14) return {12, 18, .7};
    // For another hole diameter all sizes are 0, and the head's three points fall together on the
    // bolt axis.
    return {};
}

void drawBolts(int row, float x, float y) {
    const Bolt bolt = boltFor(RedMB_V_(row, 15));
    // Half of the head's profile, from the flange outwards, with the bolt size as its height. A 9
    // mm hole gives (0, 6.5), (7.5, 6.5), (8, 6).
    setVertex(21, 0, bolt.head / 2);
    setVertex(22, bolt.size - bolt.chamfer, bolt.head / 2);
    setVertex(23, bolt.size, bolt.head / 2 - bolt.chamfer);
    // Column 8 is the back of the flange, where the heads sit; column 14 is the diameter of the
    // bolt circle.
    const float xb = x + RedMB_V_(row, 8);
    for (float sign : {1.0f, -1.0f}) {
        const float yb = y + sign * RedMB_V_(row, 14) / 2;
        // The bolt's axis starts 5 mm in front of the flange's back and ends 2 mm beyond the head.
        drawing::Gi(1.0001f, xb - 5, yb, fw::CSng(xb + 2 + bolt.size), yb);
        drawing::Draw_L(3.0001f, xb, yb, 0, 21, 23);
    }
}

// The diameters across the reducer, then the lengths along it above (mode
// 2) or below (mode 1).
void drawDimensions(int row, float x, float y) {
    // The mode carries two values: 2.0001 means mode 2 with .0001 added to each dimension code.
    const float mode = std::trunc(RedMB_V_Dim_Mode);
    if (mode != 1 && mode != 2) return;
    const float extra = drawing::typDecimals(RedMB_V_Dim_Mode);
    auto c = [row](int j) { return RedMB_V_(row, j); };
    // Their labels clear of the centre line.
    auto across = [&](float xAt, float d, float offset) {
        drawing::gSunpo(6 + extra, xAt, y - d / 2, xAt, y + d / 2, xAt, offset, "", 0, y);
    };
    across(x + c(9), c(12), 1.5f);
    across(x + c(6) - c(5), c(13), 1.5f);
    across(x - c(5), c(10), -1);

    const float sign = mode == 2 ? 1.0f : -1.0f;
    // Lengths are measured off at the flange's outer edge, the upper one for mode 2 and the lower
    // one for mode 1; sign also turns the offsets outwards.
    const float level = y + sign * c(12) / 2;
    auto along = [&](float x1, float x2, float offset) {
        drawing::gSunpo(1 + extra, x1, level, x2, level, level, sign * offset, "", 0);
    };
    const float shaftEnd = x - c(5);
    // Growing offsets stack the lengths clear of each other. The two at offset 2 can share a level
    // because one ends at the flange face where the other begins.
    along(shaftEnd, shaftEnd + c(4), 1);
    along(shaftEnd, x, 2);
    along(x, x + c(9), 2);
    along(shaftEnd, shaftEnd + c(6), 3);
}

}  // namespace

bool g_RedMB_V(float Typ, float x, float y, float angle, float PM, float ratio) {
    if (RedMB_V_(0, 0) == 0) {
        svc::services().msgBox("d_RedMB_V が Form に ない", svc::kOkOnly, "Sub g_RedMB_V");
        return false;
    }
    bool known = false;
    // Powers are compared exactly as floats, so a computed value that is merely close to a catalog
    // power is refused.
    for (float p : kPowers) known = known || PM == p;
    if (!known) {
        svc::services().msgBox(
            "ﾌﾗﾝｼﾞ形 ﾌﾞﾚｰｷﾓｰﾀ付き ｻｲｸﾛｲﾄﾞ減速機 の ﾓｰﾀ容量 は\r"
            "0.1, 0.2, 0.4, 0.75, 1.5, 2.2, 3.7 の 何れか now " +
                fw::NumTextSigned(PM),
            svc::kOkOnly, "g_RedMB_V");
        return false;
    }
    const int row = rowFor(PM, ratio);
    if (row == 0) {
        svc::services().msgBox("RedMB_V_i " + fw::NumTextSigned(rowsOnRecord()) + " でも 該当する機種がない", svc::kOkOnly,
                               "");
        return false;
    }
    // Only the row number changes; the name, torque and other fields of RedSel stay as the last
    // selection left them.
    RedSel.RedMB_V_i = static_cast<int16_t>(row);
    if (drawing::Ko == 0) drawing::Ko = 1;
    // The rows are shared scratch and setVertex fills only columns 1 and 2, so what earlier
    // figures left in column 3 is cleared first.
    for (int i = 1; i <= 50; ++i) fw::V_(i, 3) = 0;

    auto c = [row](int j) { return static_cast<double>(RedMB_V_(row, j)); };
    // The flange face is at 0 and the output shaft runs to negative x. With shaft end 93, shaft
    // length 75 and overall length 600, the shaft spans -93 to -18 and the motor ends at 600 - 93
    // = 507.
    setVertex(1, -c(5), c(10) / 2);
    setVertex(2, -c(5) + c(4), c(10) / 2);
    setVertex(3, -c(5) + c(4), c(10) / 2 + 3);
    setVertex(4, -c(7), c(10) / 2 + 3);
    setVertex(5, -c(7), c(11) / 2);
    setVertex(6, 0, c(11) / 2);
    setVertex(7, 0, c(12) / 2);
    setVertex(8, c(8), c(12) / 2);
    setVertex(9, c(9), c(12) / 2);
    setVertex(10, c(9), c(13) / 2);
    setVertex(11, -c(5) + c(6), c(13) / 2);
    drawing::Draw_L(-(3 + drawing::typDecimals(Typ)), x, y, angle, 1, 11);

    // Bolts and dimensions are placed at x and y without turning, so a turned figure ends with its
    // outline. The fraction is cut off, so 0.5 still counts as unturned.
    if (std::trunc(angle) != 0) return true;
    drawBolts(row, x, y);
    drawDimensions(row, x, y);
    return true;
}

}  // namespace gear_drives
