#include "double_link/duble_kink.h"

#include "fw/geometry.h"
#include "fw/trig.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace double_link {

Record DL;

void resetRecord() { DL = Record{}; }

namespace {
RESETS_ENTRY("double_link", resets::Layer::Modules, &resetRecord);
}  // namespace

const char* rangeMessage(float A1, float A2, float g) {
    if (A1 > 120) return "駆動側 ｱ-ﾑ 揺動角は 最大でも 120 (deg)　です";
    if (A2 > 200) return "従動側  ｱ-ﾑ 揺動角は  最大でも 200(deg) です";
    if (A2 < 120) return "ﾀﾞﾌﾞﾙ ﾘﾝｸ にする必要はありません";
    if (g < 30) return "ﾘﾝｸ 角 min が 30(deg) 以下では ﾉｯｷﾝｸﾞを起こす恐れがあります";
    if (g > 45) return "ﾘﾝｸ 角 min が 45(deg) 以上では 装置が大きくなるだけで ﾒﾘｯﾄ がありません";
    return nullptr;
}

namespace {

float cosD(float a) { return static_cast<float>(fw::CosD(a)); }
float sinD(float a) { return static_cast<float>(fw::SinD(a)); }
float angle2P(float x1, float y1, float x2, float y2) { return static_cast<float>(fw::Angle_2P(x1, y1, x2, y2)); }

// Whether the angles of one triangle can be taken: FNV_S ends the program
// on a side of 0 or less, which a sound design never has.
bool sides(float a, float b, float c) { return a > 0 && b > 0 && c > 0; }

}  // namespace

Construction construct(float R2, float A1, float A2, float Lc_R2, float g) {
    Construction k;
    float* x = k.x;
    float* y = k.y;
    const float Lc = R2 * Lc_R2;
    k.Lc = Lc;
    // Start: the rod leans back over the follower arm at exactly g.
    x[4] = R2;
    y[4] = 0;
    x[3] = x[4] + Lc * cosD(180 - g);
    y[3] = y[4] + Lc * sinD(180 - g);
    // End: the link angle is 180 - g.
    x[6] = R2 * cosD(A2);
    y[6] = R2 * sinD(A2);
    x[5] = x[6] + Lc * cosD(A2 + g);
    y[5] = y[6] + Lc * sinD(A2 + g);
    // The drive pivot sees the chord (3)-(5) under A1, on its left.
    const float c = fw::Dist_2P(x[3], y[3], x[5], y[5]);
    const float S = angle2P(x[3], y[3], x[5], y[5]) + 90 - A1 / 2;
    const float half = cosD(90 - A1 / 2);
    if (!(half > 0) || !(c > 0)) return k;
    const float R1 = (c / 2) / half;
    x[1] = x[3] + R1 * cosD(S);
    y[1] = y[3] + R1 * sinD(S);
    k.R1 = R1;
    k.L12 = fw::Dist_2P(x[1], y[1], 0, 0);
    k.A213 = angle2P(x[1], y[1], x[3], y[3]) - angle2P(x[1], y[1], 0, 0);
    // Check one degree into the swing that the link angle moves away from g.
    const float Ao13 = S - 180;
    const float Px = x[1] + R1 * cosD(Ao13 + 1);
    const float Py = y[1] + R1 * sinD(Ao13 + 1);
    const float N = fw::Dist_2P(0, 0, Px, Py);
    if (!sides(N, R2, Lc)) return k;
    const float a = fw::FNV_S(N, R2, Lc);
    k.F = fw::FNV_S(R2, Lc, N);
    const float phi = angle2P(0, 0, Px, Py) - a;
    const float Tx = R2 * cosD(phi);
    const float Ty = R2 * sinD(phi);
    const float d1T = fw::Dist_2P(x[1], y[1], Tx, Ty);
    if (!sides(R1, Lc, d1T)) return k;
    k.G = fw::FNV_S(R1, Lc, d1T);
    const float W = angle2P(Px, Py, Tx, Ty);
    const float Qx = Tx + 0.4f * Lc * cosD(W);
    const float Qy = Ty + 0.4f * Lc * sinD(W);
    const float d2T = fw::Dist_2P(0, 0, Tx, Ty);
    const float d2Q = fw::Dist_2P(0, 0, Qx, Qy);
    if (!sides(d2T, 0.4f * Lc, d2Q)) return k;
    k.E = fw::FNV_S(d2T, 0.4f * Lc, d2Q);
    k.valid = k.G >= g && k.F >= g && k.E >= g;
    return k;
}

void Duble_Kink(float R2, float A1, float A2, float Lc_R2, float g) {
    DL.OK = 0;
    if (const char* msg = rangeMessage(A1, A2, g)) {
        svc::services().msgBox(msg, svc::kOkOnly, kTitle);
        return;
    }
    // The callers' input checks refuse these; a stray call designs nothing.
    if (!(R2 > 0) || !(A1 > 0) || !(Lc_R2 > 0)) return;
    const Construction k = construct(R2, A1, A2, Lc_R2, g);
    if (!k.valid) return;
    DL.OK = 1;
    DL.R1 = k.R1;
    DL.R2 = R2;
    DL.A1 = A1;
    DL.A2 = A2;
    DL.L12 = k.L12;
    DL.Lc = k.Lc;
    DL.Lc_R2 = Lc_R2;
    DL.A213 = k.A213;
}

}  // namespace double_link
