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
#include "pm/page.h"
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

namespace {

// The parts of a radius leader, model units: the elbow, the shelf's far
// end, where the text starts and the text with its radius.
struct RadiusLeaderShape {
    double theta = 0;
    float ext = 0;  // the leader beyond the circle
    float ex = 0, ey = 0, shelfEnd = 0, textX = 0, m = 0;
    bool right = false;
    std::string label;
};

RadiusLeaderShape radiusLeaderShape(float Typ, float X, float Y, float R, float L, const std::string& Text) {
    RadiusLeaderShape s;
    const double n = fw::CInt(std::fabs(Typ));
    const float rho = std::fabs(R);
    s.label = rho > 0 ? Text + fw::NumText(rho) : Text;
    s.m = fw::L_Moji(10, s.label) + 1;
    s.theta = leaderDirection(n);
    double ext = std::fabs(L) * Ko;
    if (rho / Ko < 3 && ext < 5) ext = 5;
    s.ext = static_cast<float>(ext);
    s.ex = static_cast<float>(X + (rho + ext) * fw::CosD(s.theta));
    s.ey = static_cast<float>(Y + (rho + ext) * fw::SinD(s.theta));
    s.right = (s.theta >= 0 && s.theta <= 90) || (s.theta >= 270 && s.theta <= 360);
    s.shelfEnd = s.right ? s.ex + s.m * Ko : s.ex - s.m * Ko;
    s.textX = s.right ? s.ex + 1 : s.shelfEnd;
    return s;
}

}  // namespace

void gLeader_R(float Typ, float X, float Y, float R, float L, const std::string& Text) {
    scaleOrOne();
    const float d = fw::Frac_Part(std::fabs(Typ));
    const float rho = std::fabs(R);
    const RadiusLeaderShape s = radiusLeaderShape(Typ, X, Y, R, L, Text);
    fw::Down_X = s.textX;
    if (s.right)
        Gs(11.999f, s.ex + 0.7f, s.ey, 0, s.m - 0.5f, 3.6f, 0);
    else
        Gs(11.999f, s.shelfEnd - 0.4f, s.ey, 0, s.m - 0.5f, 3.5f, 0);
    Gi(1 + d, X, Y, s.ex, s.ey);
    Gi(1 + d, s.shelfEnd, s.ey, s.ex, s.ey);
    if (rho > 0) {
        if (rho / Ko < 3)
            Gi_Angle(4 + d, s.ex, s.ey, static_cast<float>(s.theta + 180), s.ext);
        else
            Gi_Angle(4 + d, X, Y, static_cast<float>(s.theta), rho);
    }
    gMoji(d, fw::Down_X, s.ey + 0.4f * Ko, s.label);
}

PageRect gLeader_RTextBox(float Typ, float X, float Y, float R, float L, const std::string& Text, PagePoint* elbow) {
    scaleOrOne();
    const RadiusLeaderShape s = radiusLeaderShape(Typ, X, Y, R, L, Text);
    if (elbow) *elbow = toPage(s.ex, s.ey);
    // As gMoji grounds its text, standing on the shelf; as wide as the page
    // draws it (a full-width character takes two cells).
    const PagePoint p = textToPage(s.textX, s.ey + 0.4f * Ko);
    const double w = fw::PubObj ? fw::PubObj->textWidth(s.label) : kitTextWidth(s.label, 10);
    return {p.x, p.y - 3, p.x + w, p.y + 0.001};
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
