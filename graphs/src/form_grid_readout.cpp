/*
 * Answers Enter in the X box: reads X, computes Y from the fitted curve, writes it into the second
 * box and marks the point with lines towards both axes. readOutKey runs these steps in order and
 * stops where X or Y cannot be used. The fit code selects log-log or semi-log marking, and other
 * codes are marked on linear axes. The boxes belong to the page passed in, while the marks go to
 * fw::PubObj.
 */
#include "form_grid_readout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/pen.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "graphs/axes_state.h"
#include "graphs/fitted_curve.h"
#include "graphs/markers.h"
#include "mapping.h"
#include "pm/page.h"
#include "svc/services.h"

namespace graphs::detail {
namespace {

// A power a * X^b is a straight line on log-log axes and a * e^(b * X) on semi-log ones, the forms
// fittedY uses for units 1 and 3.
constexpr int kLogLog = 21;
constexpr int kSemiLog = 23;
constexpr double kMarkRadius = 2;
const char* const kTitle = "Form_Grid";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether Val finds a number at the start of the text (and not just 0 for
// an empty or non-numeric text).
bool startsWithNumber(const std::string& s) {
    // Skips blanks, one sign and one point, then wants a digit: " -.5" and "3x" pass, "-" and
    // "abc" do not.
    std::size_t i = s.find_first_not_of(" \t\n");
    if (i == std::string::npos) return false;
    if (s[i] == '+' || s[i] == '-') ++i;
    if (i < s.size() && s[i] == '.') ++i;
    return i < s.size() && isDigit(s[i]);
}

void tellReadout(const std::string& prompt) { svc::services().msgBox(prompt, svc::kOkOnly, kTitle); }

void setText(pm::Page& page, fw::ControlName name, int index, const std::string& text) {
    if (pm::Control* c = page.find(name, index)) c->setText(text);
}

void markLogLog(pm::Page& page, float X, float Y) {
    // Leaves the pen at 0, so the two lines below take the colour of pen 0 and not that of .9001.
    Grid_LL_Ten(.9001f, X, Y, kMarkRadius);
    const pm::Point2 p = mapPoint(Axes::LogLog, X, Y);
    page.line(p.x, p.y, p.x, Gy0, fw::penColour());
    page.line(p.x, p.y, Gx0, p.y, fw::penColour());
}

// The level line ends at the larger of Gx0 + 7 and Waku_X1 + 13: for Gx0 = 10 and Waku_X1 = 20
// that is 33, not 17.
void markSemiLog(pm::Page& page, float X, float Y) {
    const pm::Point2 p = mapPoint(Axes::SemiLog, X, Y);
    page.circle(p.x, p.y, kMarkRadius, pm::rgb(0, 0, 255));
    page.line(p.x, p.y, p.x, Gy0, fw::penColour());
    // Towards the axis, but never out of the plot when the X axis does not
    // start at 0 (Gx0 then lies left of it).
    page.line(p.x, p.y, std::max(Gx0 + 7.0, Waku_X1 + 13.0), p.y, fw::penColour());
}

void markLinear(pm::Page& page, float X, float Y) {
    const pm::Point2 p = mapPoint(Axes::Linear, X, Y);
    page.circle(p.x, p.y, kMarkRadius, pm::rgb(0, 0, 255));
    page.line(p.x, p.y, p.x, Grid_Bottom, pm::rgb(0, 0, 250));
    page.line(p.x, p.y, Grid_Left, p.y, pm::rgb(0, 0, 250));
}

// The X of the box, or a message why there is none to mark.
bool readX(const std::string& text, int code, float& X) {
    // Set even when the result is false, so the caller has to look at the result before using X.
    X = fw::CSng(fw::Val(text));
    const bool numeric = startsWithNumber(text) && std::isfinite(X);
    if (code == kLogLog && !(numeric && X > 0)) {
        tellReadout("X には 正の数値 を ｲﾝﾌﾟｯﾄして下さい");
        return false;
    }
    if (code == kSemiLog && !numeric) {
        tellReadout("X には 数値 を ｲﾝﾌﾟｯﾄして下さい");
        return false;
    }
    return true;
}

}  // namespace

void readOutKey(pm::Page& page, int index, int& key) {
    // Looked up anew at each key, so the boxes and their captions vanish at the first key pressed
    // while there is no fit.
    const FitKind kind = fittedKind();
    if (kind.none()) {
        for (fw::ControlName name : {fw::names::txtInp, fw::names::txmInp})
            for (int i = 1; i <= 2; ++i)
                if (pm::Control* c = page.find(name, i)) c->setVisible(false);
        return;
    }
    if (index != 1 || key != pm::kKeyEnter) return;
    pm::Control* xBox = page.find(fw::names::txtInp, 1);
    if (!xBox) return;
    const int code = kind.code();
    float X = 0;
    if (!readX(xBox->text(), code, X)) {
        // Emptied so that an earlier Y does not stand beside a refused X.
        setText(page, fw::names::txtInp, 2, "");
        return;
    }
    const float Y = fw::CSng(fittedY(X));
    // A negative X raised to the power .5, for example, gives NaN and stops here.
    if (!std::isfinite(Y)) {
        setText(page, fw::names::txtInp, 2, "");
        tellReadout("この X では Y が 計算 できません");
        return;
    }
    // Rounding affects the text alone; the mark is drawn from the unrounded Y. The box is filled
    // before the next test, so a Y of 0 or below can still be read though it has no place on a
    // logarithmic scale.
    setText(page, fw::names::txtInp, 2, fw::NumTextSigned(fw::Pround_Sig(Y, 4)));
    const bool logY = code == kLogLog || code == kSemiLog;
    if (logY && !(Y > 0)) {
        tellReadout("Y =" + fw::NumTextSigned(Y) + " は 対数目盛 に 記入 できません");
        return;
    }
    // The graph is drawn on the current page, as every graph routine draws.
    pm::Page* graph = fw::PubObj;
    if (!graph) return;
    if (code == kLogLog)
        markLogLog(*graph, X, Y);
    else if (code == kSemiLog)
        markSemiLog(*graph, X, Y);
    else
        markLinear(*graph, X, Y);
}

}  // namespace graphs::detail
