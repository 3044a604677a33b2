/*
 * Draws a sprocket in axial section and the chain lying on it, both from rows of the chain
 * catalog. gSpro checks its arguments, gets the radii from sprocketShape, writes the upper half
 * outline into the shared point table fw::V_, draws it, mirrors it in place and draws it again,
 * then adds pitch and root lines. Depending on mode it ends by calling gChein, which can also be
 * called on its own and fills the same table from row 1, so the outline has to be drawn before the
 * chain.
 */
#include "chain_drives/sprocket_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "catalog_row.h"
#include "drawing/kit_state.h"
#include "drawing/line_type.h"
#include "drawing/lines.h"
#include "drawing/outlines.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/pens.h"
#include "fw/tables.h"
#include "fw/trig.h"
#include "svc/services.h"

namespace chain_drives {

namespace {

using chains::Chain_;

const char* const kSproTitle = "Sub gSpro";
const char* const kStrandsText = "列は1～6です　　now 列 =";
const char* const kNumberText = "ﾁｪｰﾝ 番号の入力ﾐｽ  now No. =";
constexpr float kSprocketDrawingLeastTeeth = 9;
// Sprocket outline black, width 1; pitch and root lines in colour 1; the
// chain section blue.
constexpr float kOutlineTyp = fw::pens::code(0, 0, 0, 0);
constexpr float kPitchLineTyp = fw::pens::kBlack;
constexpr float kChainTyp = fw::pens::code(0, 0, 0, 9);

void refuse(const std::string& text, const char* title) { svc::services().msgBox(text, svc::kOkOnly, title); }

bool strandsTaken(int strands, const char* title) {
    if (strands >= 1 && strands <= 6) return true;
    refuse(kStrandsText + fw::NumTextSigned(strands), title);
    return false;
}

// Column 3 is the radius that rounds the corner at the point, 0 for a sharp one.
void setRow(int row, double x, double y, double r) {
    fw::V_(row, 1) = fw::CSng(x);
    fw::V_(row, 2) = fw::CSng(y);
    fw::V_(row, 3) = fw::CSng(r);
}

// The chain's dimensions used by both drawings.
struct ChainSizes {
    float P, D, W, T, H, d, Lp1, Lp2, C, SpT, h;
};
// The values fill ChainSizes by position, so the column order here and the field order there must
// change together.
ChainSizes sizesOf(int row) {
    const auto c = [row](int j) { return Chain_(row, j); };
    return {c(2), c(3), c(4), c(5), c(6), c(7), c(8), c(9), c(13), c(14), c(17)};
}

// The upper half outline in rows 1..n: the tooth rows, then the hub or
// the closing row on the bore. Returns n.
int sprocketOutline(const ChainSizes& s, const SprocketShape& sh, int strands, float hubD, float hubL, float bore) {
    setRow(1, 0, bore / 2.0, 0);
    setRow(2, 0, sh.w, sh.Rc);
    setRow(3, sh.g, sh.Ro, 0);
    setRow(4, s.SpT - sh.g, sh.Ro, 0);
    setRow(5, s.SpT, sh.w, sh.Rc);
    int n = 5;
    for (int j = 2; j <= strands; ++j) {
        // b is the left face of tooth row j; the body at radius Rc joins it to the row before. Six
        // strands reach 5 + 5 x 6 = 35 rows, 38 with a hub.
        const double b = (j - 1) * static_cast<double>(s.C);
        setRow(++n, b - s.C + s.SpT, sh.Rc, 0);
        setRow(++n, b, sh.Rc, 0);
        setRow(++n, b, sh.w, sh.Rc);
        setRow(++n, b + sh.g, sh.Ro, 0);
        setRow(++n, b + s.SpT - sh.g, sh.Ro, 0);
        setRow(++n, b + s.SpT, sh.w, sh.Rc);
    }
    const float Wt = fw::CSng((strands - 1) * static_cast<double>(s.C) + s.SpT);
    // Whole millimetres are compared: a length of 30.9 over teeth 30.2 wide adds no hub.
    if (fw::FixLong(hubL) > fw::FixLong(Wt)) {
        const double rh = std::min(hubD, sh.Pm) / 2.0;
        const double end = std::max(hubL, Wt);
        setRow(++n, Wt, rh, 1);
        setRow(++n, end, rh, 1);
        setRow(++n, end, bore / 2.0, 0);
    } else {
        setRow(++n, Wt, bore / 2.0, 0);
    }
    return n;
}

// The pitch lines of every tooth row, 2 mm on paper beyond the tooth, and
// the root lines half a roller below them.
void pitchAndRootLines(const ChainSizes& s, float Ax, float Ay, float By, float angle, int strands) {
    // The sign turns both the step between strands and the side on which a root line lies, which
    // must be towards the shaft axis from either pitch line.
    const double along = fw::CosD(angle) < 0 ? -1 : 1;
    const double half = s.SpT / 2.0, beyond = half + 2.0 * drawing::Ko;
    for (int j = 0; j < strands; ++j) {
        const double Z = Ax + along * j * s.C;
        const auto line = [](double x1, double x2, double y) {
            drawing::Gi(kPitchLineTyp, fw::CSng(x1), fw::CSng(y), fw::CSng(x2), fw::CSng(y));
        };
        line(Z - beyond, Z + beyond, By);
        line(Z - beyond, Z + beyond, Ay);
        line(Z - half, Z + half, By + along * s.D / 2);
        line(Z - half, Z + half, Ay - along * s.D / 2);
    }
}

}  // namespace

bool sprocketShape(float No, float z, SprocketShape& shape) {
    const int row = catalogRow(No);
    if (row == 0 || !(z >= 3) || !std::isfinite(z)) return false;
    const ChainSizes s = sizesOf(row);
    const double A = 180.0 / z;
    SprocketShape sh;
    sh.P = s.P;
    sh.Rp = fw::CSng(s.P / fw::SinD(A) / 2);
    sh.Ro = fw::CSng(s.P * (1 / fw::TanD(A) + 0.6) / 2);
    sh.Rc = fw::CSng(sh.Rp - s.H / 2.0 - 1);
    sh.h = s.h;
    // Keeps the square root below real. The caller's shape is written only after this test, so it
    // stays as it was on failure.
    if (!(sh.Rc > sh.h)) return false;
    const double root = std::sqrt(static_cast<double>(sh.Rc) * sh.Rc - static_cast<double>(sh.h) * sh.h);
    sh.g = fw::CSng(sh.Rc - root);
    // For Rc 10 and h 6 the root is 8 and g is 2. The tangent to the chamfer arc at the tooth tip
    // drops by 2 x 8 / 6 = 2.67 on its way to the tooth face, which makes w = Ro - 2.67.
    sh.w = fw::CSng(sh.Ro - sh.g * root / sh.h);
    sh.Pm = fw::CSng(s.P * (1 / fw::TanD(A) - 1) - 0.76);
    shape = sh;
    return true;
}

void gSpro(float x, float y, float angle, int mode, float No, int strands, float z, float hubD, float hubL,
           float bore) {
    // An empty catalog is told apart first, since the lookup would otherwise report a wrong chain
    // number.
    if (!(Chain_(0, 0) > 0)) {
        refuse("d_Chain が Form1 に連結してない", kSproTitle);
        return;
    }
    if (!strandsTaken(strands, kSproTitle)) return;
    const int row = catalogRow(No);
    if (row == 0) {
        refuse(kNumberText + fw::NumTextSigned(No), kSproTitle);
        return;
    }
    SprocketShape sh;
    // The chain number has been found by now, so a failed shape points to the tooth count and one
    // message fits both tests.
    if (!(z >= kSprocketDrawingLeastTeeth) || !sprocketShape(No, z, sh)) {
        refuse("歯数は9以上です　　now 歯数 =" + fw::NumTextSigned(z), kSproTitle);
        return;
    }
    for (float v : {x, y, angle, hubD, hubL, bore}) {
        if (!std::isfinite(v)) {
            refuse("寸法の入力ﾐｽ", kSproTitle);
            return;
        }
    }
    if (drawing::Ko == 0) drawing::Ko = 1;
    const ChainSizes s = sizesOf(row);

    const int n = sprocketOutline(s, sh, strands, hubD, hubL, bore);
    drawing::Draw_C(kOutlineTyp, x, y, angle, 1, static_cast<int16_t>(n));
    for (int i = 1; i <= n; ++i) fw::V_(i, 2) = -fw::V_(i, 2);
    drawing::Draw_C(kOutlineTyp, x, y, angle, 1, static_cast<int16_t>(n));

    const double c = fw::CosD(angle), sn = fw::SinD(angle);
    const double half = s.SpT / 2.0;
    // A is the pitch point (half, Rp) turned by the angle, and B its mirror image (half, -Rp). At
    // 0 or 180 degrees the sine terms vanish, so Ax serves for both.
    const float Ax = fw::CSng(x + half * c - sh.Rp * sn), Ay = fw::CSng(y + half * sn + sh.Rp * c);
    const float By = fw::CSng(y + half * sn - sh.Rp * c);
    pitchAndRootLines(s, Ax, Ay, By, angle, strands);

    if (mode == 1 || mode == 3) gChein(kChainTyp, Ax, By, angle, No, strands);
    if (mode == 2 || mode == 3) gChein(kChainTyp, Ax, Ay, angle, No, strands);
}

void gChein(float Typ, float x, float y, float angle, float No, int strands) {
    if (!strandsTaken(strands, "Sub gChein")) return;
    const int row = catalogRow(No);
    if (row == 0) {
        refuse(kNumberText + fw::NumTextSigned(No), kSproTitle);
        return;
    }
    const ChainSizes s = sizesOf(row);
    const double W2 = s.W / 2.0, T = s.T, H2 = s.H / 2.0, D2 = s.D / 2.0, d2 = s.d / 2.0;
    setRow(1, -s.Lp1, d2, 0);
    setRow(2, -W2 - 2 * T, d2, 0);
    setRow(3, -W2 - 2 * T, H2, 0);
    setRow(4, -W2 - T, H2, 0);
    setRow(5, -W2, H2, 0);
    setRow(6, -W2, D2, 0);
    setRow(7, W2, D2, 0);
    setRow(8, W2, H2, 0);
    setRow(9, W2 + T, H2, 0);
    setRow(10, W2 + 2 * T, H2, 0);
    int n = 10;
    for (int j = 2; j <= strands; ++j) {
        const double b = (j - 1) * static_cast<double>(s.C);
        // Read before n moves on: the outer face of the previous strand's plates, from which the
        // next two plate thicknesses are measured.
        const double last = fw::V_(n, 1);
        setRow(++n, last + T, H2, 0);
        setRow(++n, last + 2 * T, H2, 0);
        setRow(++n, last + 2 * T, D2, 0);
        setRow(++n, b + W2, D2, 0);
        setRow(++n, b + W2, H2, 0);
        setRow(++n, b + W2 + T, H2, 0);
        setRow(++n, b + W2 + 2 * T, H2, 0);
    }
    // Six strands fill 10 + 5 x 7 + 2 = 47 rows, so the point table needs at least that many.
    setRow(n + 1, fw::V_(n, 1), d2, 0);
    setRow(n + 2, (strands - 1) * static_cast<double>(s.C) + s.Lp2, d2, 0);
    n += 2;
    const float fraction = drawing::typDecimals(Typ);
    // Only the decimals of Typ take effect; its whole part is replaced by a fixed -3.
    drawing::Draw_L(-(3 + (fraction == 0 ? 0.0001f : fraction)), x, y, angle, 1, static_cast<int16_t>(n));
}

}  // namespace chain_drives
