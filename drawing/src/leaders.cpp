#include "drawing/leaders.h"

#include <algorithm>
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
#include "pm/clip.h"
#include "pm/text_metrics.h"
#include "resets/registry.h"

namespace drawing {

float Leader_Dir = 0;

namespace {
// Part of the kit state that resetKit brings back.
RESETS_ENTRY("drawing kit", resets::Layer::Kit, &resetKit);
}  // namespace

namespace {

// The parts of a leader, model units: its code's direction and decimals,
// the elbow, the shelf and the text's model point.
struct LeaderShape {
    long long code = 0;
    float decimals = 0;
    float ex = 0, ey = 0;              // the elbow
    float shelfFrom = 0, shelfTo = 0;  // x of the shelf's ends
    float textX = 0, textY = 0;
};

// `bold`: whether the page font is bold once the code's integer part set
// the text style.
LeaderShape leaderShape(float Typ, float X, float Y, float L, const std::string& Text, bool bold) {
    LeaderShape s;
    const float e = fw::Pround(std::fabs(Typ), 4);
    s.code = fw::FixLong(std::floor(static_cast<double>(e)));
    s.decimals = fw::Pround(fw::Frac_Part(e), 5);
    const long long n = s.code;
    const double w = kitTextWidth(Text, 10) * (bold ? 1.4 : 1);
    const bool coded = n >= 1 && n <= 4;
    const double theta = coded ? leaderDirection(static_cast<double>(n)) : e;
    s.ex = static_cast<float>(X + L * fw::CosD(theta));
    s.ey = static_cast<float>(Y + L * fw::SinD(theta));
    const bool right = n == 1 || n == 4 || (!coded && (n <= 90 || n > 270));
    // The text's small gaps from the shelf are model millimetres as long as
    // a model millimetre is no more than a page one; on a figure drawn
    // larger than full size they are page millimetres, or the text would
    // stand far off its shelf.
    const float gap = std::fmin(1.0f, Ko);
    s.textY = static_cast<float>(s.ey + 0.1 * gap + 0.6 * Ko);
    const auto shelf = static_cast<float>((w + 1) * Ko);
    s.shelfFrom = right ? s.ex : s.ex - shelf;
    s.shelfTo = right ? s.ex + shelf : s.ex;
    s.textX = right ? s.ex + gap : s.ex - shelf;
    return s;
}

}  // namespace

void gLeader(float Typ, float X, float Y, float L, const std::string& Text) {
    scaleOrOne();
    const long long n = fw::FixLong(std::floor(static_cast<double>(fw::Pround(std::fabs(Typ), 4))));
    Leader_Dir = static_cast<float>(n);
    gFont_Typ(static_cast<float>(n));
    const LeaderShape s = leaderShape(Typ, X, Y, L, Text, pageFontBold());
    const float d = s.decimals;
    Gc(101, X, Y, 0.4f * Ko, 0, 360);
    Gi(1 + d, X, Y, s.ex, s.ey);
    gMoji(d, s.textX, s.textY, Text);
    Gi(1 + d, s.shelfFrom, s.ey, s.shelfTo, s.ey);
    endTextStyle();
}

PageRect gLeaderTextBox(float Typ, float X, float Y, float L, const std::string& Text) {
    scaleOrOne();
    const long long n = fw::FixLong(std::floor(static_cast<double>(fw::Pround(std::fabs(Typ), 4))));
    const bool bold = pageFontBold() || typBold(static_cast<float>(n));
    const LeaderShape s = leaderShape(Typ, X, Y, L, Text, bold);
    // As gMoji grounds its text.
    const PagePoint p = textToPage(s.textX, s.textY);
    const double w = kitTextWidth(Text, 10) * (bold || typBold(s.decimals) ? 1.1 : 1);
    return {p.x, p.y - 3, p.x + w, p.y + 0.001};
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

bool strokeThrough(const PageRect& b, double x1, double y1, double x2, double y2) {
    return pm::clipSpan({b.left, b.top, b.right, b.bottom}, {x1, y1}, {x2, y2}, pm::Edges::Open).has_value();
}

}  // namespace drawing
