/*
 * Checks a request for a stock gear against the loaded catalog, lays the upper half of its section
 * out as points in V_ and has the drawing kit draw the outline and five straight lines. All checks
 * come before the first point, so a refused call leaves the page, bore and the two widths as they
 * were. The outline is drawn before the straight lines because they reuse rows 1 and 2 of the same
 * scratch table.
 */
#include <cmath>

#include "drawing/kit_state.h"
#include "drawing/line_type.h"
#include "drawing/outlines.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/tables.h"
#include "gear_drives/gear_drawings.h"
#include "gears/helical_gear_catalog.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace gear_drives {

float NHG_Face_Width = 0;
float NHG_Boss_Width = 0;

namespace {

constexpr const char* kTitle = "Sub g_NHG";

void clearWidths() {
    NHG_Face_Width = 0;
    NHG_Boss_Width = 0;
}
RESETS_ENTRY("gear_drives.helical_gear_drawing", resets::Layer::Modules, &clearWidths);

void message(const std::string& prompt) { svc::services().msgBox(prompt, svc::kOkOnly, kTitle); }

void point(int row, double x, double y) {
    fw::V_(row, 1) = fw::CSng(x);
    fw::V_(row, 2) = fw::CSng(y);
}

// A line of the figure from (x1, y) to (x2, y) through rows 1 and 2.
void line(float code, float X, float Y, float angle, double x1, double x2, double y) {
    point(1, x1, y);
    point(2, x2, y);
    drawing::Draw_L(code, X, Y, angle, 1, 2);
}

// Row of module index K holding Z teeth; 0 when none (rows without a gear
// hold 0 teeth and never match).
int rowOf(int K, float Z) {
    // Element (0, 0) of each module's table holds its row count, capped here so that a larger
    // count can't index past the table.
    const float count = gears::NHG_(0, 0, K);
    const int n = count < gears::kGearRows ? static_cast<int>(count) : gears::kGearRows;
    // Written as a negation so that a NaN is turned away along with 0 and negative numbers.
    if (!(Z > 0)) return 0;
    for (int i = 1; i <= n; ++i)
        if (gears::NHG_(i, 1, K) == Z) return i;
    return 0;
}

}  // namespace

bool g_NHG(float Typ, float x, float y, float angle, float& m, float Z, float& bore) {
    if (gears::NHG_(0, 0, 1) == 0) {
        message("d_NHG が 連結されていない");
        return false;
    }
    // The sign is dropped before the whole part is taken, so -1.0001 passes as type 1.
    const float whole = std::trunc(std::fabs(Typ));
    if (whole != 0 && whole != 1) {
        message("Typ は 0 または 1 の何れか   now " + fw::NumTextSigned(whole));
        return false;
    }
    const bool plain = whole == 0;
    // Exact comparison works because all five modules are exact in binary.
    if (m != 1 && m != 1.5f && m != 2 && m != 2.5f && m != 3) {
        message("モジュール は 1, 1.5, 2, 2.5, 3  now = " + fw::NumTextSigned(m));
        return false;
    }
    // Half steps of the module become table indices 1 to 5: 1 gives 1, 1.5 gives 2, 3 gives 5.
    // Only the check above keeps K in that range.
    const int K = static_cast<int>(2 * m - 1);
    const int row = rowOf(K, Z);
    if (row == 0) {
        message("指定した歯数が 規格品の最大歯数より大きい    now 歯数 =" + fw::NumTextSigned(Z));
        return false;
    }
    // Ko divides x and y below, so 0 becomes 1, and it stays 1 for later figures.
    if (drawing::Ko == 0) drawing::Ko = 1;
    const double S = drawing::Ko;
    const float X = fw::CSng(x / S), Y = fw::CSng(y / S);

    auto field = [&](int j) { return static_cast<double>(gears::NHG_(row, j, K)); };
    const double Dp = static_cast<double>(m) * Z, Db = field(4), DsMin = field(6);
    const double b = 10.0 * m, w = field(9);
    // Written through the reference, so the caller gets the bore that is drawn.
    if (bore == 0) bore = field(5) != 0 ? gears::NHG_(row, 5, K) : gears::NHG_(row, 6, K);
    const double Do = Dp + 2.0 * m, Dr = Dp - 2.0 * m;
    const double DsMax = plain ? 0.65 * Dr : field(7);
    const double L = plain ? b : b + w;
    const double half = m / 2.0;

    // The outline climbs from the bore at the tooth face, runs over the tips and comes down to the
    // bore at the back. With m 1.5, Z 15 and bore 10 it starts (0, 5), (0, 12), (0.75, 12.75),
    // (14.25, 12.75), (15, 12).
    point(1, 0, bore / 2.0);
    point(2, 0, Do / 2 - half);
    point(3, half, Do / 2);
    point(4, b - half, Do / 2);
    point(5, b, Do / 2 - half);
    int last = 6;
    if (plain) {
        point(6, b, bore / 2.0);
    } else {
        // A 1 mm slope leads from the gear's back into the boss, and another breaks the edge at
        // the boss's end.
        point(6, b, Db / 2 + 1);
        point(7, b + 1, Db / 2);
        point(8, b + w - 1, Db / 2);
        point(9, b + w, Db / 2 - 1);
        point(10, b + w, bore / 2.0);
        last = 10;
    }
    const float outline = 2 + drawing::typDecimals(Typ);
    drawing::Draw_L(outline, X, Y, angle, 1, static_cast<int16_t>(last));
    // The overhangs are multiplied by Ko, so they grow with it while the gear's own lengths do
    // not.
    line(outline + .00003f, X, Y, angle, -1 * S, b + 1 * S, Dp / 2);  // pitch line, dashed
    line(outline, X, Y, angle, 0, b, Dr / 2);                         // root line
    line(1.0001f, X, Y, angle, -2 * S, L + 2 * S, 0);                 // axis
    line(2.4961f, X, Y, angle, -2 * S, L + 2 * S, DsMin / 2);
    line(2.4961f, X, Y, angle, -2 * S, L + 2 * S, DsMax / 2);

    NHG_Face_Width = fw::CSng(b);
    // Set for a plain gear too: it then holds the catalog's boss width although no boss is drawn.
    NHG_Boss_Width = fw::CSng(w);
    return true;
}

}  // namespace gear_drives
