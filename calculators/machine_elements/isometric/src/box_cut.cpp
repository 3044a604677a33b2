#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "box_faces.h"
#include "fw/number_text.h"
#include "isometric/isometric.h"

namespace isometric {

namespace {

using detail::IsoPoint;
using detail::Point3;

// Corner or edge midpoint of Mode relative to corner 1: corners 1..4 at
// the bottom as in gBox, 5..8 straight above them.
bool modeOffset(int mode, double L, double B, double H, Point3& offset) {
    static constexpr int kModes[] = {1, 2, 3, 4, 5, 6, 7, 8, 12, 14, 23, 34, 56, 58, 67, 78};
    if (std::find(std::begin(kModes), std::end(kModes), mode) == std::end(kModes)) return false;
    auto corner = [&](int k) {
        const int base = k > 4 ? k - 4 : k;
        Point3 p{(base == 2 || base == 3) ? L : 0, (base == 3 || base == 4) ? B : 0, k > 4 ? H : 0};
        return p;
    };
    const Point3 a = corner(mode % 10), b = corner(mode >= 10 ? mode / 10 : mode % 10);
    offset = {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
    return true;
}

// Where a notch code puts the notch: the axis it runs along, the axis of
// its width and the axis of its depth (0 x, 1 y, 2 z); the depth is taken
// from the least face of that axis, or from the top for z.
struct NotchAxes {
    int code, run, width, depth;
};
constexpr NotchAxes kNotches[] = {
    {11, 2, 1, 0}, {12, 2, 0, 1}, {21, 0, 2, 1}, {22, 0, 1, 2}, {31, 1, 2, 0}, {32, 1, 0, 2},
};

double& coord(Point3& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

// One face of the notched solid, its outward normal axis and sign.
struct Face {
    std::vector<Point3> corners;
    int normalAxis = 0;
    int normalSign = 1;
};

// Nearness to the viewer, who looks from -x, -y and above.
double nearness(const Face& f) {
    double s = 0;
    for (const Point3& p : f.corners) s += -p.x - p.y + p.z;
    return s / static_cast<double>(f.corners.size());
}

}  // namespace

void gBox_Cut(float Typ, float Mode, float X, float Y, float Z, float L, float B, float H, float& Bc, float& Hc,
              float Col_Top, float Col_Left, float Col_Right) {
    using namespace detail;
    const Scope scope;
    const char* title = "Sub gBox_Cut";
    L = std::fabs(L), B = std::fabs(B), H = std::fabs(H);
    Point3 offset;
    if (!std::isfinite(Mode) || !modeOffset(static_cast<int>(Mode), L, B, H, offset)) return;
    if (!(L <= 200 && B <= 200 && H <= 100)) {
        refuse(sizeText(L, B, H), title);
        return;
    }
    const int code = static_cast<int>(typWhole(Typ) % 100);
    const NotchAxes* notch = nullptr;
    for (const NotchAxes& n : kNotches)
        if (n.code == code) notch = &n;
    if (!notch) {
        refuse("TYP は 11, 12, 21, 22, 31, 32 の いずれか  now TYP" + fw::NumTextSigned(code), title);
        return;
    }
    const double size[3] = {L, B, H};
    const double W = size[notch->width], Dd = size[notch->depth], T = size[notch->run];
    const double bc = std::fabs(Bc), hc = std::fabs(Hc);
    if (!(bc <= W)) {
        refuse("Bc > 許容幅", title);
        return;
    }
    if (!(hc <= Dd)) {
        refuse("Hc > 許容高さ", title);
        return;
    }

    // The cross-section across the run axis as (width, depth from the open
    // face) corners; a notch right through the depth leaves two prongs.
    const double w1 = (W - bc) / 2, w2 = (W + bc) / 2;
    std::vector<std::vector<std::pair<double, double>>> sections;
    if (bc <= 0 || hc <= 0) {
        sections.push_back({{0, 0}, {W, 0}, {W, Dd}, {0, Dd}});
    } else if (hc >= Dd) {
        if (w1 > 0) sections.push_back({{0, 0}, {w1, 0}, {w1, Dd}, {0, Dd}});
        if (w2 < W) sections.push_back({{w2, 0}, {W, 0}, {W, Dd}, {w2, Dd}});
    } else {
        std::vector<std::pair<double, double>> u = {{0, 0},  {w1, 0}, {w1, hc}, {w2, hc},
                                                    {w2, 0}, {W, 0},  {W, Dd},  {0, Dd}};
        u.erase(std::unique(u.begin(), u.end()), u.end());
        sections.push_back(u);
    }

    const Point3 c1{X - offset.x, Y - offset.y, Z - offset.z};
    auto place = [&](double w, double d, double t) {
        Point3 p = c1;
        coord(p, notch->width) += w;
        // Depth runs down from the top for z, inward from the least face else.
        coord(p, notch->depth) += notch->depth == 2 ? Dd - d : d;
        coord(p, notch->run) += t;
        return p;
    };
    // The solid is a prism along the run axis: its side faces, then the cap
    // that faces the viewer (least x or y, or the top).
    std::vector<Face> faces;
    std::vector<Face> caps;
    for (const auto& s : sections) {
        const std::size_t n = s.size();
        Face cap;
        const double tCap = notch->run == 2 ? T : 0;
        for (const auto& [w, d] : s) cap.corners.push_back(place(w, d, tCap));
        cap.normalAxis = notch->run;
        cap.normalSign = notch->run == 2 ? 1 : -1;
        caps.push_back(cap);
        // Outward normals from the section's turning sense.
        double area2 = 0;
        for (std::size_t i = 0; i < n; ++i)
            area2 += s[i].first * s[(i + 1) % n].second - s[(i + 1) % n].first * s[i].second;
        const double turn = area2 > 0 ? 1 : -1;
        for (std::size_t i = 0; i < n; ++i) {
            const auto [wa, da] = s[i];
            const auto [wb, db] = s[(i + 1) % n];
            Face f;
            f.corners = {place(wa, da, 0), place(wb, db, 0), place(wb, db, T), place(wa, da, T)};
            const double nw = turn * (db - da), nd = -turn * (wb - wa);
            if (std::fabs(nw) >= std::fabs(nd)) {
                f.normalAxis = notch->width;
                f.normalSign = nw > 0 ? 1 : -1;
            } else {
                // Depth grows downward from the top, inward from a least face.
                f.normalAxis = notch->depth;
                f.normalSign = (nd > 0 ? 1 : -1) * (notch->depth == 2 ? -1 : 1);
            }
            faces.push_back(f);
        }
    }
    // Only faces turned to the viewer, drawn from the farthest.
    std::vector<Face> shown;
    for (const Face& f : faces)
        if ((f.normalAxis == 2) == (f.normalSign > 0)) shown.push_back(f);
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Face& a, const Face& b) { return nearness(a) < nearness(b); });
    for (const Face& c : caps) shown.push_back(c);

    const float pen = outlinePen(Typ);
    for (const Face& f : shown) {
        std::vector<IsoPoint> pts;
        for (const Point3& p : f.corners) pts.push_back(project(p, kCos30Box));
        fillFace(pts, f.normalAxis == 2 ? Col_Top : f.normalAxis == 0 ? Col_Left : Col_Right);
        for (std::size_t i = 0; i < pts.size(); ++i) segment(pen, pts[i], pts[(i + 1) % pts.size()]);
    }
}

}  // namespace isometric
