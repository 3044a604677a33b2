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
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// The Qt font drawCellText draws a page font in on device (96 dots per inch
// when none) at a scale of pxPerMm device pixels per mm, with the page
// font's underline. A control's widget takes it, so Qt loads one font for
// the widget and for its image.
QFont qfont(const pm::FontSpec& f, double pxPerMm, const QPaintDevice* device = nullptr);

// Fonts resolved once for the texts drawn on one painter. While one exists
// for a painter, drawCellText resolves each page font and size it draws on
// that painter once, instead of once for every text: a page draws hundreds
// of texts in a few fonts. Painting that draws many texts holds one for as
// long as it paints; the innermost one for the painter is used.
class CellTextFonts {
public:
    explicit CellTextFonts(QPainter& p);
    ~CellTextFonts();
    CellTextFonts(const CellTextFonts&) = delete;
    CellTextFonts& operator=(const CellTextFonts&) = delete;

    struct Held;

private:
    std::unique_ptr<Held> held_;
};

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
// PNG output).
void paintControls(QPainter& p, pm::Page& page, double pxPerMm);

// The order controls lie on each other, bottom first: design order within
// each container, labels and lines beneath its other controls, a frame
// directly followed by what it holds. Page images paint in it and the
// windows stack their widgets in it.
std::vector<const pm::Control*> stackingOrder(const pm::Page& page);

// What a window shows of a control beyond the model's state.
struct LiveState {
    std::optional<double> thumbFraction;  // a scroll bar's thumb where the user drags it
    bool caret = false;                   // a focused text box's caret after its text
};
// The image of one control at its place on the page, clipped to its
// rectangle (what it holds is not included). The windows paint each widget
// with it, so a window looks like the page image.
void paintControl(QPainter& p, const pm::Control& c, double pxPerMm, const LiveState& live = {});

// The parts of a vertical scroll bar's image in r: arrow buttons at both
// ends, the groove between them and a square thumb at thumbFraction of its
// travel (0 at Min, the top; 1 at Max). The windows' scroll bars take these
// as the places the mouse hits.
struct ScrollBarParts {
    QRectF upper, lower, groove, thumb;
};
ScrollBarParts scrollBarParts(const QRectF& r, double thumbFraction);
// Where a scroll bar's value stands between its Min and Max (0 to 1; Min may be the larger).
double thumbFraction(const pm::Control& bar);

// A control's place on the page in mm (the model places controls inside a
// frame in page coordinates too); a line shape's box spans its two ends.
QRectF controlRectMm(const pm::Control& c);
// The frame holding a control, or null when it sits on the page.
const pm::Control* containerControl(const pm::Control& c);

// The extent a page image covers in mm: at least 290 x 190, more where
// drawing or controls lie beyond.
QSizeF pageExtentMm(pm::Page& page);

}  // namespace qtfront
