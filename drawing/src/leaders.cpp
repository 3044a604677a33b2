#include "drawing/leaders.h"

#include <cmath>

#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/line_type.h"
#include "drawing/lines.h"
#include "drawing/page_mapping.h"
#include "drawing/rectangle.h"
#include "drawing/texts.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/trig.h"
#include "label_text.h"
#include "leader_direction.h"
#include "pm/text_metrics.h"
#include "resets/registry.h"

namespace drawing {

float Leader_Dir = 0;

namespace {
// Part of the kit state that resetKit brings back.
const resets::Entry kReset{"drawing kit", resets::Layer::Kit, &resetKit};
}  // namespace

void gLeader(float Typ, float X, float Y, float L, const std::string& Text) {
    scaleOrOne();
    const float e = fw::Pround(std::fabs(Typ), 4);
    const long long n = fw::FixLong(std::floor(static_cast<double>(e)));
    Leader_Dir = static_cast<float>(n);
    gFont_Typ(static_cast<float>(n));
    const float d = fw::Pround(fw::Frac_Part(e), 5);
    const double w = kitTextWidth(Text, 10) * (pageFontBold() ? 1.4 : 1);
    const bool coded = n >= 1 && n <= 4;
    const double theta = coded ? leaderDirection(static_cast<double>(n)) : e;
    Gc(101, X, Y, 0.4f * Ko, 0, 360);
    const auto ex = static_cast<float>(X + L * fw::CosD(theta)), ey = static_cast<float>(Y + L * fw::SinD(theta));
    Gi(1 + d, X, Y, ex, ey);
    const bool right = n == 1 || n == 4 || (!coded && (n <= 90 || n > 270));
    const auto textY = static_cast<float>(ey + 0.1 + 0.6 * Ko);
    const auto shelf = static_cast<float>((w + 1) * Ko);
    if (right) {
        gMoji(d, ex + 1, textY, Text);
        Gi(1 + d, ex, ey, ex + shelf, ey);
    } else {
        gMoji(d, ex - shelf, textY, Text);
        Gi(1 + d, ex - shelf, ey, ex, ey);
    }
    endTextStyle();
}

void gLeader_R(float Typ, float X, float Y, float R, float L, const std::string& Text) {
    scaleOrOne();
    const double n = fw::CInt(std::fabs(Typ));
    const float d = fw::Frac_Part(std::fabs(Typ));
    const float rho = std::fabs(R);
    const std::string label = rho > 0 ? Text + fw::NumText(rho) : Text;
    const float tw = fw::L_Moji(10, label);
    const double theta = leaderDirection(n);
    double ext = std::fabs(L) * Ko;
    if (rho / Ko < 3 && ext < 5) ext = 5;
    const auto ex = static_cast<float>(X + (rho + ext) * fw::CosD(theta));
    const auto ey = static_cast<float>(Y + (rho + ext) * fw::SinD(theta));
    const float m = tw + 1;
    float shelfEnd;
    if ((theta >= 0 && theta <= 90) || (theta >= 270 && theta <= 360)) {
        fw::Down_X = ex + 1;
        Gs(11.999f, ex + 0.7f, ey, 0, m - 0.5f, 3.6f, 0);
        shelfEnd = ex + m * Ko;
    } else {
        shelfEnd = ex - m * Ko;
        fw::Down_X = shelfEnd;
        Gs(11.999f, shelfEnd - 0.4f, ey, 0, m - 0.5f, 3.5f, 0);
    }
    Gi(1 + d, X, Y, ex, ey);
    Gi(1 + d, shelfEnd, ey, ex, ey);
    if (rho > 0) {
        if (rho / Ko < 3)
            Gi_Angle(4 + d, ex, ey, static_cast<float>(theta + 180), static_cast<float>(ext));
        else
            Gi_Angle(4 + d, X, Y, static_cast<float>(theta), rho);
    }
    gMoji(d, fw::Down_X, ey + 0.4f * Ko, label);
}

void gLeader_Arrow(float Typ, float X, float Y, float L, const std::string& Text) {
    scaleOrOne();
    // The head points along the leader gLeader_R draws for this code.
    const double theta = leaderDirection(fw::CInt(std::fabs(Typ)));
    gLeader_R(Typ, X, Y, 0, L / Ko, Text);
    gArrow(-3, X, Y, static_cast<float>(theta), -L / Ko);
}

}  // namespace drawing
