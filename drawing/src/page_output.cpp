/*
 * Passes the kit's finished page coordinates on to the current page, looked up afresh through
 * fw::PubObj at each call. No scaling or turning happens here, so callers map their points
 * beforehand; only angles are converted, from degrees to radians.
 */
#include "page_output.h"

#include "fw/state.h"
#include "pm/page.h"

namespace drawing::out {
namespace {

// The degree factor of the page's arc primitive.
constexpr double kRadiansPerDegree = 0.017453292519943;

}  // namespace

void line(PagePoint a, PagePoint b, pm::Colour c) {
    if (fw::PubObj) fw::PubObj->line(a.x, a.y, b.x, b.y, c);
}

void lineWithEnd(PagePoint a, PagePoint b, pm::Colour c) {
    line(a, b, c);
    point(b, c);
}

void point(PagePoint p, pm::Colour c) {
    if (fw::PubObj) fw::PubObj->point(p.x, p.y, c);
}

void arc(PagePoint centre, double radius, double startDeg, double endDeg, pm::Colour c) {
    // The angles are not reduced to one turn, so an arc from 270 to 450 goes out as about 4.712 to
    // 7.854 and keeps its end above its start.
    if (fw::PubObj)
        fw::PubObj->arc(centre.x, centre.y, radius, c, startDeg * kRadiansPerDegree, endDeg * kRadiansPerDegree);
}

void circle(PagePoint centre, double radius, pm::Colour c) {
    if (fw::PubObj) fw::PubObj->circle(centre.x, centre.y, radius, c);
}

void fillSector(PagePoint centre, double radius, double startDeg, double endDeg, pm::Colour c) {
    if (fw::PubObj)
        fw::PubObj->fillSector(centre.x, centre.y, radius, c, startDeg * kRadiansPerDegree, endDeg * kRadiansPerDegree);
}

// Start and end both 0 stand for the full disc.
void fillCircle(PagePoint centre, double radius, pm::Colour c) { fillSector(centre, radius, 0, 0, c); }

void fillPolygon(const std::vector<PagePoint>& corners, pm::Colour c) {
    if (!fw::PubObj) return;
    std::vector<pm::Point2> pts;
    pts.reserve(corners.size());
    for (const auto& p : corners) pts.push_back({p.x, p.y});
    fw::PubObj->fillPolygon(pts, c);
}

void fillBox(PagePoint a, PagePoint b, pm::Colour c) {
    if (fw::PubObj) fw::PubObj->fillBox(a.x, a.y, b.x, b.y, c);
}

void text(PagePoint topLeft, const std::string& s) {
    if (!fw::PubObj) return;
    // Printing starts at the page's current position, so both coordinates must be set first.
    fw::PubObj->setCurrentX(topLeft.x);
    fw::PubObj->setCurrentY(topLeft.y);
    fw::PubObj->print(s, true);
}

}  // namespace drawing::out
