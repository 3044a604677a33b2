#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "pm/page.h"

// What a page has drawn, as the tests ask it: its display list filtered by
// kind, its texts, and the lines between two points.
namespace page_queries {

using Kind = pm::Primitive::Kind;

// The primitives of one kind, in drawing order.
std::vector<pm::Primitive> drawn(const pm::Page& page, Kind kind);

// The texts drawn, in drawing order, and the same joined into one string.
std::vector<std::string> texts(const pm::Page& page);
std::string textsJoined(const pm::Page& page);

// The first text drawn with exactly this content, or null.
const pm::Primitive* textNamed(const pm::Page& page, std::string_view text);
bool hasText(const pm::Page& page, std::string_view text);
// How many texts drawn have exactly this content.
int textCount(const pm::Page& page, std::string_view text);
// Whether a text drawn contains `part`.
bool hasTextContaining(const pm::Page& page, std::string_view part);

// The lines from (x1, y1) to (x2, y2), either way round, each end within
// `tolerance` mm.
std::vector<pm::Primitive> linesBetween(const pm::Page& page, double x1, double y1, double x2, double y2,
                                        double tolerance = 1e-3);

}  // namespace page_queries
