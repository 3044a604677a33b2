#pragma once
#include <string>
#include <vector>

#include "pm/display_list.h"
#include "pm/page.h"

// Where a labelled marker puts its leader, shoulder rule and text on the
// page, in the page's current font; shared by the marker routines and the
// label placer so that both see the same box.
namespace graphs::detail {

struct LabelShape {
    pm::Point2 point;  // the data point, where the leader starts
    pm::Point2 end;    // the leader's end, where the rule starts
    double ruleEnd;    // x of the rule's far end
    bool right;        // the rule and text run right of the leader's end
    double width;      // the text with a space after it
    double height;     // one text line
    // The box of the text above the rule, the rule its bottom edge.
    double left() const { return right ? end.x : ruleEnd; }
    double top() const { return end.y - height - 0.5; }
    double boxRight() const { return left() + width; }
    double bottom() const { return end.y; }
};

bool shoulderRight(float angle);

// A word of a label's printed text (a run of glyphs between blanks), mm
// right of where the text starts.
struct WordSpan {
    double from, to;
};

// The words of a text as printed in the page's current font.
std::vector<WordSpan> wordSpans(const pm::Page& page, const std::string& printed);

LabelShape labelShape(const pm::Page& page, pm::Point2 point, float L, float angle, const std::string& text);

}  // namespace graphs::detail
