#pragma once
#include <string>
#include <vector>

#include "layout_check/page_dump.h"
#include "layout_check/page_texts.h"
#include "layout_check/strokes.h"

// The layout rules every saved page keeps: nothing drawn or placed outside
// the window, nothing of the page area across the frame line, no text on
// another text or running into it, no line through a text, no text or
// control hidden under a control, no caption cut by its control.
namespace layout {

enum class Fault {
    OutsideWindow,        // a drawn primitive past the window's edge
    CrossesFrameLine,     // a drawn primitive on both sides of the frame line
    TextOverlap,          // two texts whose boxes overlap
    TextWiderThanControl, // a caption cut at its control's side
    ControlOutsideWindow, // a control (partly) outside the window
    ControlOutsideFrame,  // a control (partly) outside the frame holding it
    TextsRunTogether,     // two texts of a row with no gap: values read as one
    LineThroughText,      // a drawn line or curve through a text's glyphs
    TextAcrossRule,       // a vertical rule (a table's column line) through a text
    TextUnderControl,     // a drawn text hidden under an opaque control
    ControlOverlap,       // a control hiding part of another or its caption
    ControlAcrossFrameLine,  // a control of the page area reaching past the frame line
    TextNearRule,         // a text within tol.nearRule of a rule (a cell too tight for its text)
    MarkerOverText,       // a marker (a small circle) on a text's glyphs
    FillOverText,         // a filled shape over part of a text's glyphs, or under it in its colour
    LeaderTooLong,        // a leader longer than the eye follows
    LeaderAcrossCurve,    // a leader crossing another curve on its way
    DrawingUnderControl,  // drawing hidden under an opaque control
    TextTooSmall,         // a text below the smallest readable size
    GraphWithoutArea,     // a graph's frame of no height or no width
};

inline constexpr Fault kAllFaults[] = {
    Fault::OutsideWindow,    Fault::CrossesFrameLine, Fault::TextOverlap,      Fault::TextWiderThanControl,
    Fault::ControlOutsideWindow, Fault::ControlOutsideFrame, Fault::TextsRunTogether, Fault::LineThroughText,
    Fault::TextAcrossRule,   Fault::TextUnderControl, Fault::ControlOverlap,   Fault::ControlAcrossFrameLine,
    Fault::TextNearRule,     Fault::MarkerOverText,   Fault::FillOverText,     Fault::LeaderTooLong,
    Fault::LeaderAcrossCurve, Fault::DrawingUnderControl, Fault::TextTooSmall, Fault::GraphWithoutArea};

const char* faultName(Fault f);

// How far a thing may pass a limit before it counts (mm). Text boxes are
// the model's character cells, which hold the glyphs with some room: boxes
// that touch, or whose cells overlap by a sliver, show no collision.
struct Tolerances {
    double edge = 0.5;           // drawing and controls past the window, the frame line, a frame
    double textEdge = 0.005;     // a text past the window (the dump's rounding)
    double overlap = 0.3;        // text on text, control on control or text, either way
    double touching = 0.3;       // glyphs of two texts of a row closer than this run together
    double cut = 0.3;            // caption past its control's side
    double glyphInset = 0.1;     // a line this near a glyph box's edge only touches it
    double cellRule = 0.25;      // a level or upright rule this near a side borders the text's cell
                                 // (the blank a glyph keeps at its cell's side, about this wide)
    double leaderDepth = 1.0;    // a leader may end this deep in its label's glyph box
    double leaderLength = 30;    // the longest leader the eye follows
    double nearRule = 0.5;       // the least room between a text's glyphs and a rule beside it
    double nearLevelRule = 0.25; // ... and a rule above or below it, from the glyphs' band
    double markerRadius = 1.5;   // a circle this small is a marker (on a text: marker-over-text)
    double leaderDot = 0.6;      // a graph label's dot where its leader starts is this small
    double smallestText = 6;     // points
    double flatGraph = 0.5;      // a graph's frame this thin has no area
};

struct Violation {
    Fault fault;
    int line = 0;          // of the first element in the dump
    std::string elements;  // the elements and their places, as a reader finds them
};

std::vector<Violation> checkPage(const PageDump& page, const Tolerances& tol = {});

// The frame line's x, when the page has one: the vertical line control
// Line1 (the area left of it is what prints). A framework page whose Line1
// is not laid out (zero length) or hidden (a printout) has it at the
// standard place, fw::kFrameLineX; a framework page is told by Line1 or the
// focus sink txtEsc, which stands on the frame line.
bool frameLineX(const PageDump& page, double& x);

// The dump rounds places to 0.01 mm: a limit is passed by more than this.
inline constexpr double kDumpRounding = 0.005;

// Rules of their own files, run by checkPage with the page's visible texts
// and its strokes.
void checkLineCrossings(const PageDump& page, const std::vector<PlacedText>& texts, const std::vector<Stroke>& strokes,
                        const Tolerances& tol, std::vector<Violation>& out);
void checkControlCover(const PageDump& page, const std::vector<PlacedText>& texts, const std::vector<Stroke>& strokes,
                       const Tolerances& tol, std::vector<Violation>& out);
void checkFillCover(const PageDump& page, const std::vector<PlacedText>& texts, const Tolerances& tol,
                    std::vector<Violation>& out);
void checkGraphFrames(const PageDump& page, const Tolerances& tol, std::vector<Violation>& out);

}  // namespace layout
