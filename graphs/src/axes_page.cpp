/*
 * Puts frame, lines and text of the axes routines onto the current page and turns a frame in graph
 * coordinates into page coordinates. clampFrame has to come first: setFrameGlobals copies its
 * result into the Waku_ globals unchecked, and drawFrameWhenFullPage draws from those globals.
 */
#include "axes_page.h"

#include <algorithm>

#include "fw/messages.h"
#include "fw/pen.h"
#include "fw/state.h"
#include "graphs/axes_state.h"
#include "pm/page.h"
#include "pm/text_metrics.h"

namespace graphs::detail {
namespace {

constexpr float kPageRight = 204;
constexpr float kPageTop = 180;
constexpr float kSmallestFrame = 20;

// Without a current page the size of a default FontSpec stands in, so textWidth and textHeight
// still return a measure.
double currentFontSize() { return fw::PubObj ? fw::PubObj->font().size : pm::FontSpec{}.size; }

}  // namespace

pm::Colour gridColour() { return pm::rgb(0, 170, 170); }

// The limits are cut to the page before the size is tested: xgMin 190 with xgMax 300 becomes 190
// to 204, only 14 wide, and ends the program although 110 was asked for.
Frame clampFrame(float xgMin, float xgMax, float ygMin, float ygMax, const std::string& title) {
    Frame f{std::max(xgMin, 0.0f), std::min(xgMax, kPageRight), std::max(ygMin, 0.0f), std::min(ygMax, kPageTop)};
    // Written so that a NaN extent fails the check too.
    if (!(f.xgMax - f.xgMin >= kSmallestFrame)) {
        fw::Msg_3("Xg_max", f.xgMax, "Xg_min", f.xgMin, "Xg_max - Xg_min", f.xgMax - f.xgMin, title);
        fw::endProgram();
    }
    if (!(f.ygMax - f.ygMin >= kSmallestFrame)) {
        fw::Msg_3("Yg_max", f.ygMax, "Yg_min", f.ygMin, "Yg_max - Yg_min", f.ygMax - f.ygMin, title);
        fw::endProgram();
    }
    return f;
}

// Page y grows downward, so ygMin 30 gives Waku_Y1 = 150 and ygMax 170 gives Waku_Y2 = 10; Waku_Y1
// is the lower edge and the larger number.
void setFrameGlobals(const Frame& f) {
    Waku_X1 = f.xgMin;
    Waku_X2 = f.xgMax;
    Waku_Y1 = kPageTop - f.ygMin;
    Waku_Y2 = kPageTop - f.ygMax;
}

void drawFrameWhenFullPage() {
    if (Grid_Waku != 1) return;
    const pm::Colour c = gridColour();
    line(Waku_X1, Waku_Y1, Waku_X2, Waku_Y1, c, 1);
    line(Waku_X1, Waku_Y1, Waku_X1, Waku_Y2, c, 1);
    line(Waku_X1, Waku_Y2, Waku_X2, Waku_Y2, c, 1);
    line(Waku_X2, Waku_Y2, Waku_X2, Waku_Y1, c, 1);
}

void showPage() {
    if (!fw::PubObj) return;
    fw::PubObj->show();
    fw::PubObj->setDrawWidth(1);
}

void setTextBlack() {
    if (fw::PubObj) fw::PubObj->setForeColor(pm::kBlack);
}

void setFontSize(double size) {
    if (fw::PubObj) fw::PubObj->setFontSize(size);
}

double textWidth(const std::string& s) { return pm::textWidth(s, currentFontSize()); }

double textHeight() { return pm::textHeight(currentFontSize()); }

void line(double x1, double y1, double x2, double y2, pm::Colour c, int width) {
    if (!fw::PubObj) return;
    fw::PubObj->setDrawWidth(width);
    fw::PubObj->line(x1, y1, x2, y2, c);
}

void text(double left, double top, const std::string& s) {
    if (!fw::PubObj) return;
    fw::PubObj->setCurrentX(left);
    fw::PubObj->setCurrentY(top);
    fw::PubObj->print(s, true);
}

// Cuts the space character only, so tabs stay; a text of nothing but blanks comes back empty.
std::string trimBlanks(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

void titles(TitleAt xAt, const std::string& xTitle, TitleAt yAt, const std::string& yTitle) {
    setTextBlack();
    setFontSize(kTitleSize);
    text(xAt.x, xAt.top, trimBlanks(xTitle));
    text(yAt.x, yAt.top, trimBlanks(yTitle));
}

void leaveDefaultState() {
    if (fw::PubObj) {
        setTextBlack();
        fw::PubObj->setFontSize(10);
        fw::PubObj->setFontUnderline(false);
        fw::PubObj->setDrawWidth(1);
    }
    // Stands outside the page check, so the pen goes back to 0 without a page too.
    fw::Pen_Set(0);
}

}  // namespace graphs::detail
