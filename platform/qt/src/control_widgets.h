#pragma once
// The widget of each control kind and how it mirrors the control's state.
// Widgets only show the model: every user action on them is intercepted by
// the page window and delivered to the model.
#include <QLabel>
#include <QRect>
#include <QWidget>

#include "pm/control.h"
#include "pm/text_metrics.h"

namespace qtfront {

// Widgets are laid out at 96 logical pixels per inch; Qt applies the
// device pixel ratio.
inline constexpr double kWidgetPxPerMm = pm::kPixelsPerMillimetre;

int mmToPx(double mm);
// A rectangle in millimetres as widget pixels; edges are rounded, not the
// size, so neighbouring controls stay flush.
QRect mmRect(double left, double top, double width, double height);

// A label drawn in the model's character cells, so its text is exactly as
// wide as the model measures it (auto-size labels fit their text).
class CellLabel : public QLabel {
public:
    explicit CellLabel(QWidget* parent);
    void mirror(const pm::Control& c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::string text_;
    pm::FontSpec font_;
    QColor fore_, back_;
    bool transparent_ = false;
    pm::TextAlign align_ = pm::TextAlign::Left;
};

// A line shape: a widget covering the line's extent that paints only the line.
class LineShape : public QWidget {
public:
    explicit LineShape(QWidget* parent);
    void mirror(const pm::Control& c, QPoint containerOrigin);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPointF from_, to_;
    QColor colour_;
    int width_ = 1;
};

// Scroll bars: Qt wants minimum <= maximum and puts the minimum at the top.
// A bar whose Min is above its Max (the usual case) runs on negated values,
// so Min stays at the top and the down arrow still moves toward Max.
int sliderFromValue(const pm::Control& bar, int value);
int valueFromSlider(const pm::Control& bar, int slider);

// A new widget for a control (null for timers and menu entries, which are
// not widgets), not yet synchronised.
QWidget* createControlWidget(const pm::Control& c, QWidget* parent);
// Mirrors the control's state in its widget. Controls are placed in page
// millimetres, also inside a frame; containerOrigin is where the widget's
// parent (the canvas or a frame) sits in page pixels.
void syncControlWidget(QWidget* w, const pm::Control& c, QPoint containerOrigin);

// Text for Qt: the model's carriage-return line breaks as newlines.
QString displayText(const std::string& text);

}  // namespace qtfront
