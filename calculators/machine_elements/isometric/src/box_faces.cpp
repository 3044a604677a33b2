/*
 * Supplies the geometry shared by the box routines: corner positions, anchor offsets, painted
 * faces and visible edges. Everything is worked out in model space from corner 1 and projected
 * only when drawn. Corner numbers skip 5, so that each top corner is its bottom corner plus 5.
 */
#include "box_faces.h"

#include <string>
#include <vector>

#include "fw/number_text.h"

namespace isometric::detail {

BoxCorners boxCorners(const Point3& c1, double L, double B, double H) {
    BoxCorners c;
    c.at[1] = c1;
    c.at[2] = {c1.x + L, c1.y, c1.z};
    c.at[3] = {c1.x + L, c1.y + B, c1.z};
    c.at[4] = {c1.x, c1.y + B, c1.z};
    for (int i = 1; i <= 4; ++i) c.at[i + 5] = {c.at[i].x, c.at[i].y, c.at[i].z + H};
    return c;
}

bool anchorOffset(int code, double L, double B, double H, Point3& offset) {
    // The midpoints of the four upright edges (16, 27, 38, 49) are not in the list and are
    // refused. The message in gBox spells out the same codes, so the two must change together.
    static constexpr int kCodes[] = {0,  1,  2,  3,  4,  6,  7,  8,  9,  12, 13, 14, 17, 19, 23,
                                     24, 26, 28, 34, 37, 39, 46, 48, 67, 68, 69, 78, 79, 89};
    bool listed = false;
    for (int k : kCodes) listed = listed || k == code;
    if (!listed) return false;
    if (code == 0) {
        offset = {L / 2, B / 2, H / 2};
        return true;
    }
    const BoxCorners c = boxCorners({0, 0, 0}, L, B, H);
    const Point3 a = c.at[code % 10];
    // A single digit pairs the corner with itself, and the midpoint below is then the corner.
    const Point3 b = code >= 10 ? c.at[code / 10] : a;
    offset = {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
    return true;
}

namespace {
std::vector<IsoPoint> face(const BoxCorners& c, double cos30, std::initializer_list<int> ids) {
    std::vector<IsoPoint> out;
    for (int i : ids) out.push_back(project(c.at[i], cos30));
    return out;
}
}  // namespace

void paintFaces(const BoxCorners& c, double cos30, float top, float left, float right) {
    // Corners are listed in order around each face; another order would make the polygon cross
    // itself.
    fillFace(face(c, cos30, {6, 7, 8, 9}), top);
    fillFace(face(c, cos30, {1, 4, 9, 6}), left);
    fillFace(face(c, cos30, {1, 2, 7, 6}), right);
}

void visibleEdges(const BoxCorners& c, double cos30, float pen) {
    // The three edges meeting at corner 3 are left out, as gBox draws them itself.
    static constexpr int kEdges[][2] = {{4, 1}, {1, 2}, {2, 7}, {7, 6}, {6, 9}, {9, 8}, {8, 7}, {1, 6}, {4, 9}};
    for (const auto& e : kEdges) segment(pen, project(c.at[e[0]], cos30), project(c.at[e[1]], cos30));
}

std::string sizeText(float L, float B, float H) {
    return "L =" + fw::NumTextSigned(L) + "   B =" + fw::NumTextSigned(B) + "   H =" + fw::NumTextSigned(H);
}

}  // namespace isometric::detail
