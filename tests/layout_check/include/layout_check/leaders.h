#pragma once
#include <optional>
#include <vector>

#include "layout_check/layout_rules.h"
#include "layout_check/page_texts.h"
#include "layout_check/strokes.h"

// A leader: an open path that ends at the one label it belongs to, either
// a little way into the label's glyph box (coming from outside) or along
// the label's underline, the shelf the label stands on.
namespace layout {

struct Leader {
    int text = -1;       // its label, an index into the page's texts
    bool atEnd = true;   // the path's end (else its start) is at the label
    bool shelf = false;  // the path's last piece is the label's underline
};

// The label a path leads to, if any: of the labels an end of it is at, the
// one on whose shelf it ends, else the one it reaches least deep into. A
// path has one label: its other end, at another label, is no leader there.
std::optional<Leader> leaderOf(const Stroke& s, const std::vector<PlacedText>& texts, const Tolerances& tol);

// A level line under a text, about as long as it, at most a little below
// its cells: the text's underline (or the shelf of a label).
bool underlineOf(const Segment& s, const Box& glyphs);

// Leaders that cannot be followed: longer than tol.leaderLength, or across
// another curve.
void checkLeaders(const std::vector<Stroke>& strokes, const std::vector<PlacedText>& texts, const Tolerances& tol,
                  std::vector<Violation>& out);

}  // namespace layout
