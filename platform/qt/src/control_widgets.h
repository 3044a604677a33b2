#pragma once
// The widget of each control kind and how it mirrors the control's state.
// Widgets only show the model: every user action on them is intercepted by
// the page window and delivered to the model, and the page window paints
// them with their controls' images. Their own state (text, checked, value,
// place) is kept for reading back and for accessibility.
#include <QRect>
#include <QWidget>

#include "pm/control.h"
#include "pm/text_metrics.h"

class QStyle;

namespace qtfront {

// Widgets are laid out at 96 logical pixels per inch; Qt applies the
// device pixel ratio.
inline constexpr double kWidgetPxPerMm = pm::kPixelsPerMillimetre;

int mmToPx(double mm);
// A rectangle in millimetres as widget pixels; edges are rounded, not the
// size, so neighbouring controls stay flush.
QRect mmRect(double left, double top, double width, double height);

// Scroll bars: Qt wants minimum <= maximum and puts the minimum at the top.
// A bar whose Min is above its Max (the usual case) runs on negated values,
// so Min stays at the top and the down arrow still moves toward Max.
int sliderFromValue(const pm::Control& bar, int value);
int valueFromSlider(const pm::Control& bar, int slider);

// One widget style for the whole application (Fusion), so dialogs and menus
// look alike on every desktop. Call once after the QApplication exists.
void setupStyle();
// The style of the page's scroll bars: the mouse hits the parts where their
// image shows them (see scrollBarParts). Owned by the application.
QStyle* scrollBarStyle();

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
