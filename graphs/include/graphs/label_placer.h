#pragma once
#include <climits>
#include <string>
#include <vector>

#include "pm/display_list.h"

// Labels at the ends of a chart's curves that keep out of each other's way
// and off the chart's lines and texts. Each label is drawn as the
// labelled-marker routines draw it (markers.h). A label whose text would
// land on a label already placed on the chart (its text, leader or rule)
// or on a text of the page it keeps off (keepOffTexts) gets a longer
// leader at the same angle, in small steps, and, when that finds nothing
// within the room given, at the angle mirrored about the horizontal. Among
// the places whose text is clear, the one with the fewest lesser conflicts
// wins, the shortest leader between equals. Lesser conflicts: a line kept
// clear (a curve) through its characters, its leader through another
// label's characters (clipping only the blanks before them or the rule
// under them is no conflict), through a text kept off, across another
// leader or across a curve, its text over a dot (a labelled point or one
// kept clear). When every place at those two angles meets something, the
// two angles on the other side of the point and then every angle round it
// are tried as well: all along them when no place is clear yet, within a
// short leader when the places found only have lesser conflicts. No leader
// grows past 30 mm, where it could no longer be followed back. A label
// that still meets something at its point, when that point ends a curve
// kept clear, may stand at a point further back along that curve (every 3
// mm, up to 60 mm back): the nearest one where it meets fewer things, its
// marker drawn there. Only a text that no place within those leaders
// leaves clear of every line and dot reaches further, from the curve's
// end, as far as it must. A text that leaves the room meets something as a
// label would. A label that meets nothing keeps the leader it was given;
// so does one that finds no clear place.
namespace graphs {

namespace detail {
struct LabelShape;
struct WordSpan;
}

// A rectangle on the page, mm, y downward.
struct PageBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The inside of the frame the last axes routine drew: room for labels
// anywhere on the chart.
PageBox frameRoom();

class LabelPlacer {
public:
    // The axes whose mapping the placer reads its points in.
    enum class Scale { LogLog, Linear, SemiLog };

    // `room`: where a moved label's text must stay.
    explicit LabelPlacer(PageBox room);
    LabelPlacer(PageBox room, Scale scale);

    // A data point (a curve's end) that labels keep their texts off, as they
    // do the dots of the labels placed before them.
    void keepClear(float X, float Y);
    // A stretch of line (a curve of the chart, drawn before or after the
    // labels) that labels keep their characters off: one under a label's
    // text is a lesser conflict that moves it.
    void keepClear(float X1, float Y1, float X2, float Y2);
    // The texts drawn on the page so far and the labels shown on it that
    // reach into the room (an axis title, a tick label, a remark): labels
    // keep their texts off them as off each other's.
    void keepOffTexts();
    // The level and upright lines drawn on the page so far (grid lines,
    // axes, frames): a label whose words have one running along a side of
    // them, or along the top or the foot of their glyphs, meets it as a
    // lesser conflict and makes way. One through the middle of a word is
    // covered by the label's white ground.
    void keepOffRules();

    // Grid_LL_M and Grid_LL_M_Typ, placed as above. The same text at the same
    // point as a label already placed lies on that one.
    void Grid_LL_M(float X, float Y, float L, float Angle, const std::string& Text);
    void Grid_LL_M_Typ(float Typ, float X, float Y, float L, float Angle, const std::string& Text);
    // The label of the line from (X1, Y1) to (X2, Y2) (a mark drawn with
    // Grid_LL_Line, cut to the grid like it), as Grid_LL_M at the line's end
    // (X2, Y2), or at the last point of it the grid shows where the grid
    // cuts it off; no label for a line the grid does not show.
    void Grid_LL_M_Line(float X1, float Y1, float X2, float Y2, float L, float Angle, const std::string& Text);
    // Grid_D_M on linear axes (a placer made with Scale::Linear) and
    // Grid_DL_M on semi-log ones (Scale::SemiLog), placed the same way.
    void Grid_D_M(float X, float Y, float L, float Angle, const std::string& Text);
    void Grid_DL_M(float X, float Y, float L, float Angle, const std::string& Text);

    // The place for a label the caller draws itself (one in two colours,
    // its texts over each other): L and Angle come back as the place found,
    // taken as if Text were drawn there.
    void reserve(float X, float Y, float& L, float& Angle, const std::string& Text);

    // The text boxes placed so far, in order.
    std::vector<PageBox> boxes() const;

private:
    struct Segment {
        double x1, y1, x2, y2;
    };
    struct Placed {
        PageBox box;
        PageBox glyphs;  // the box less the blank before the text and the room above it
        std::string text;
        pm::Point2 point;
        float L, angle;
    };
    // Finds the leader for a label at (X, Y) asked for with L and Angle and
    // records what it takes of the page; a `movable` label may move its
    // point back along its curve (X and Y come back as the point taken).
    void place(float& X, float& Y, float& L, float& Angle, const std::string& Text, bool movable = true);
    // Points of the curve kept clear that ends at `end`, every few mm back
    // along it from there.
    std::vector<pm::Point2> alongCurve(pm::Point2 end) const;
    // How many lesser conflicts a label of this shape has with those placed,
    // or kBlocked when its text lands on one of them; a count that passes
    // `limit` stops there (the place loses to one already found).
    int conflicts(const detail::LabelShape& shape, float L, const PageBox& glyphs,
                  const std::vector<detail::WordSpan>& words, int limit = INT_MAX) const;
    // How many rules kept off run along the words of a label of this shape.
    int rulesAlong(const detail::LabelShape& shape, const std::vector<detail::WordSpan>& words) const;

    bool mappable(float X, float Y) const;

    Scale scale_ = Scale::LogLog;
    PageBox room_;
    std::vector<Placed> placed_;
    std::vector<Segment> strokes_;    // leaders and rules
    std::vector<Segment> leaders_;    // leaders alone
    std::vector<Segment> shelves_;    // the rules the placed labels stand on
    std::vector<pm::Point2> points_;  // dots
    std::vector<Segment> lines_;      // lines kept clear
    std::vector<PageBox> texts_;      // texts of the page kept clear
    std::vector<Segment> rules_;      // level and upright lines kept off
};

}  // namespace graphs
