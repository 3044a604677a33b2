#include "pictures.h"

#include <cmath>
#include <string>

#include "turntable_mass_layout.h"

namespace turntable_mass_layout {
namespace {

using pm::ControlKind;

constexpr double kWidth = 38, kHeight = 30;
constexpr double kChosenLeft = 118.5, kChosenTop = 12.8;
// Design places, in a 2 x 2 grid from the place of the chosen picture.
constexpr double kLefts[] = {0, 118.5, 158, 118.5, 158};
constexpr double kTops[] = {0, 12.8, 12.8, 44.5, 44.5};

// Line shapes of a picture, numbered on within its frame; their ends are
// measured from the frame's top left, so they move with it.
class Lines {
public:
    Lines(pm::Page& p, int s) : page_(p), s_(s), next_(s * 100) {}
    void line(double x1, double y1, double x2, double y2, pm::Colour c = pm::kBlack) {
        auto& l = page_.add(ControlKind::Line, "linSec", next_++);
        l.setContainer("pctG", s_);
        l.setLine(x1, y1, x2, y2);
        l.setBorderColor(c);
    }
    void box(double x, double y, double w, double h) {
        line(x, y, x + w, y);
        line(x + w, y, x + w, y + h);
        line(x + w, y + h, x, y + h);
        line(x, y + h, x, y);
    }
    // A circle as a polygon of 16 sides.
    void circle(double cx, double cy, double r) {
        constexpr int kSides = 16;
        constexpr double kStep = 2 * 3.14159265358979 / kSides;
        for (int k = 0; k < kSides; ++k)
            line(cx + r * std::cos(k * kStep), cy + r * std::sin(k * kStep), cx + r * std::cos((k + 1) * kStep),
                 cy + r * std::sin((k + 1) * kStep));
    }
    void letter(const char* text, double x, double y) {
        auto& l = page_.add(ControlKind::Label, "lblAxis", next_++);
        l.setContainer("pctG", s_);
        l.setText(text);
        l.setAutoSize(true);
        l.setTransparent(true);
        l.setFontSize(8);
        l.setForeColor(0xFF0000);
        l.move(x, y);
    }

private:
    pm::Page& page_;
    int s_, next_;
};

void addAxis(pm::Page& p, int index, double x1, double y1, double x2, double y2, int s) {
    auto& l = p.add(ControlKind::Line, "linPic", index);
    l.setContainer("pctG", s);
    l.setLine(x1, y1, x2, y2);
    l.setBorderColor(0xFF0000);
}

// One picture: the cross-section about (10, 17) with its X and Y axes, the
// side view from x 21 to 36 with the Z axis along it.
void addPicture(pm::Page& p, int s) {
    const char* captions[] = {"", "丸", "丸ﾊﾟｲﾌﾟ", "矩形", "矩形ﾊﾟｲﾌﾟ"};
    auto& frame = p.add(ControlKind::Frame, "pctG", s);
    frame.setText(captions[s]);
    frame.setFontSize(8);
    frame.move(kLefts[s], kTops[s], kWidth, kHeight);
    Lines lines(p, s);
    constexpr double cx = 10, cy = 17;
    // Extent across the side view (its height on the page).
    double across = 0;
    switch (s) {
        case 1:
            lines.circle(cx, cy, 7);
            across = 14;
            break;
        case 2:
            lines.circle(cx, cy, 7);
            lines.circle(cx, cy, 5);
            across = 14;
            break;
        case 3:
            // H along X (across the page), B along Y.
            lines.box(cx - 7, cy - 4.5, 14, 9);
            across = 9;
            break;
        default:
            lines.box(cx - 7, cy - 4.5, 14, 9);
            lines.box(cx - 5.5, cy - 3, 11, 6);
            across = 9;
            break;
    }
    addAxis(p, 2 * s + 1, 1, cy, 19, cy, s);
    addAxis(p, 2 * s + 2, cx, 7.5, cx, 27, s);
    lines.letter("X", 18.5, cy - 4);
    lines.letter("Y", cx + 1, 6);
    lines.box(21, cy - across / 2, 14, across);
    lines.line(20, cy, 37, cy, 0xFF0000);
    // Past the side view's end (x 35), clear of its outline.
    lines.letter("Z", 35.6, cy - 4);
}

}  // namespace

void addPictures(pm::Page& p) {
    for (int s = 1; s <= 4; ++s) addPicture(p, s);
}

namespace {

// Picture s, with what it holds, to (left, top).
void place(int s, double left, double top) {
    if (pm::Control* f = Form1.find("pctG", s)) f->move(left, top);
}

}  // namespace

void showAllPictures() {
    for (int s = 1; s <= 4; ++s) {
        place(s, kLefts[s], kTops[s]);
        if (pm::Control* f = Form1.find("pctG", s)) f->setVisible(true);
    }
}

void showChosenPicture(int s) {
    showAllPictures();
    for (int k = 1; k <= 4; ++k)
        if (pm::Control* f = Form1.find("pctG", k); f && k != s) f->setVisible(false);
    place(s, kChosenLeft, kChosenTop);
}

void showPictureLines(bool visible) {
    for (int i = 3; i <= 10; ++i)
        if (pm::Control* l = Form1.find("linPic", i)) l->setVisible(visible);
}

}  // namespace turntable_mass_layout
