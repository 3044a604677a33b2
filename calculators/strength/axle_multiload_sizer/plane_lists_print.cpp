#include <algorithm>

#include "axle_multiload_sizer.h"
#include "fw/sorting.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "plane_diagrams.h"
#include "plane_lists.h"
#include "shaft_selection.h"
#include "svc/services.h"
#include "value_pages/value_pages.h"

namespace axle_multiload_sizer {
namespace {

const char* planeKindTitle(float kind) {
    if (kind == 2) return "分布 負荷";
    if (kind == 3) return "ﾓ-ﾒﾝﾄ負荷";
    return "集中 負荷";
}

void setPlaneColumn(int j, const char* line1, const char* line2, int16_t decimals, int16_t width) {
    fw::Head_Txt(1, j) = line1;
    fw::Head_Txt(2, j) = line2;
    fw::Col_Keta(j) = decimals;
    fw::Col_Width(j) = width;
}


// Seventeen rows of a list (and the gaps between kinds) end above the
// window's foot; longer lists go in pages of thirteen, which leave room for
// the page frame under them, both planes' lists turned together.
value_pages::Pages ShownPlanes(value_pages::Split{17, 13});

// Rows of the longer list: the vertical one has its own-weight row.
int planeListLength() { return std::max(Dv_(0, 5) > 0 ? planeLoadCount(Dv_) + 1 : 0, planeLoadCount(Du_)); }

// The list of a plane from row `first` (0: with the own-weight row), the
// rows of the page shown.
void printPlane(const fw::Table2<float>& plane, int first, const char* caption, const char* box, int16_t decimals,
                float x, float y) {
    const int n = planeLoadCount(plane);
    ShownPlanes.resize(planeListLength());
    const value_pages::Rows page = ShownPlanes.rows();
    const int from = first + page.first - 1, to = std::min(n, first + page.last - 1);
    pm::Control* b = Form3.find(box);
    if (b) b->setVisible(false);
    if (from > to) return;
    if (b) {
        b->setText(caption);
        b->move(x + 2, y - 7);
        b->setVisible(true);
    }
    for (int r = first; r <= n; ++r) {
        fw::O_Txt(r, 0).clear();
        for (int c = 0; c <= 3; ++c) fw::O_(r, c) = plane(r, c);
    }
    if (n > 1) fw::Sort_O(1, n, 3, 0);
    for (int r = first; r <= n; ++r) {
        fw::O_Txt(r, 0) = r == 0 ? "自重 負荷" : planeKindTitle(fw::O_(r, 0));
        fw::Row_Space(r) = r == 0 || (r > std::max(first, 1) && fw::O_(r, 0) != fw::O_(r - 1, 0)) ||
                                   (r == 1 && first == 0 && fw::O_(1, 0) != fw::O_(0, 0))
                               ? .5f
                               : 0;
    }
    fw::Row_Space(from) = from == 0 ? .5f : 0;
    if (first == 0) fw::Row_Color(0) = 1;
    setPlaneColumn(0, "負荷ﾀｲﾌﾟ", "     ", -1, 11);
    setPlaneColumn(1, "負荷    ", "N,N/m", decimals, 8);
    // Nine characters: the headings need eight and a blank.
    setPlaneColumn(2, "負荷位置", "  mm ", decimals, 9);
    setPlaneColumn(3, "負荷範囲", "  mm ", decimals, 9);
    fw::PrintJL(x, y, 10, 0, 2, -from, to, -3);
    for (int r = 0; r <= kMaxLoads; ++r) fw::Row_Space(r) = 0;
}

}  // namespace

void resetPlaneListPage() { ShownPlanes.reset(planeListLength()); }

void showPlaneListPageControls() { ShownPlanes.showControls(Form3); }

void turnPlaneListPage(int option) { value_pages::turnPage(Form3, ShownPlanes, option, Form3_Draw); }

void Print_Dv(float x, float y) {
    if (Dv_(0, 5) <= 0) {
        svc::services().msgBox("Dv_(0, 5) = 0", svc::kOkOnly, "Sub Print_Dv");
        return;
    }
    printPlane(Dv_, 0, "垂直方向 負荷", "txtmPrint_dv", 0, x, y);
}

void Print_Du(float x, float y) {
    if (Du_(0, 5) <= 0) return;
    printPlane(Du_, 1, "水平方向 負荷", "txtmPrint_du", 1, x, y);
}

}  // namespace axle_multiload_sizer
