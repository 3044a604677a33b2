#pragma once
// Painting of the page model with Qt: the one place where model millimetres,
// colours and text cells become pixels. Used by the windows (canvas), the
// PNG and PDF renderers and printing.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <string>

#include "pm/colour.h"
#include "pm/font.h"
#include "pm/page.h"
#include "pm/text_metrics.h"

namespace qtfront {

// Registers the page fonts (the page font and its vertical variant map to
// IPAGothic). Call once after the QApplication exists.
void setupFonts();

QColor toQColor(pm::Colour c);

// Device pixels per pixel at 96 per inch (the unit of pen widths and of the
// small details of control images).
inline double pixelScale(double pxPerMm) { return pxPerMm / pm::kPixelsPerMillimetre; }
// Pen widths (pixels at 96 dpi) beyond this are taken as this.
inline constexpr int kWidestPen = 1000;

// A Qt font for a page font at a scale of pxPerMm device pixels per mm.
QFont qfont(const pm::FontSpec& f, double pxPerMm);

// Draws one line of text laid out in the model's cells: every character is
// placed at its cell (half-width cells half as wide as full-width ones) and
// scaled into it, so the text is exactly as wide as the model measures it.
// topLeft is in device pixels. The vertical font keeps the same cells but
// lays its full-width glyphs a quarter turn counter-clockwise.
void drawCellText(QPainter& p, const std::string& text, const pm::FontSpec& f, QPointF topLeft, double pxPerMm,
                  const QColor& colour);

// The page background (over the page image's extent, and on a window over
// the whole window) and its display list.
void paintDrawing(QPainter& p, pm::Page& page, double pxPerMm);

// Images of the visible controls, as they look on the page (for printing and
// PNG output; the windows use real widgets instead).
void paintControls(QPainter& p, pm::Page& page, double pxPerMm);

// A control's place on the page in mm (the model places controls inside a
// frame in page coordinates too); a line shape's box spans its two ends.
QRectF controlRectMm(const pm::Control& c);
// The frame holding a control, or null when it sits on the page.
const pm::Control* containerControl(const pm::Control& c);

// The extent a page image covers in mm: at least 290 x 190, more where
// drawing or controls lie beyond.
QSizeF pageExtentMm(pm::Page& page);

}  // namespace qtfront
