#include "linear_motion/lock_nut_drawing.h"

#include "drawing/kit_state.h"
#include "drawing/outlines.h"
#include "fw/convert.h"
#include "fw/geometry.h"
#include "fw/messages.h"
#include "fw/tables.h"
#include "linear_motion/lock_nut_table.h"

namespace linear_motion {

namespace {

// Row of the first nut whose thread is at least M; 0 when none.
int nutFor(float M) {
    const float count = Nut_Bea_(0, 0);  // at least 1 here
    const int n = count < Nut_Bea_.lastRow() ? static_cast<int>(count) : Nut_Bea_.lastRow();
    for (int i = 1; i <= n; ++i)
        if (Nut_Bea_(i, 2) >= M) return i;
    return 0;
}

void nutVertex(int row, double x, double y) {
    fw::V_(row, 1) = fw::CSng(x);
    fw::V_(row, 2) = fw::CSng(y);
}

}  // namespace

void gNut_Bea(float x, float y, float angle, float M) {
    if (!(Nut_Bea_(0, 0) >= 1))
        fw::endAfterMessage("d_Nut_Bea が連結してない。 Private Sub Form_Load に d_Nut_Bea 追記", 0, "Sub gNut_Bea");
    if (drawing::Ko == 0) drawing::Ko = 1;

    const int r = nutFor(M);
    if (r == 0) {
        fw::Msg_1("ねじ M", M, "Sub gNut_Bea");
        return;
    }
    const double Md = Nut_Bea_(r, 2), Do = Nut_Bea_(r, 4), Ds = Nut_Bea_(r, 5), B = Nut_Bea_(r, 6);
    const double tw = Nut_Bea_(r, 7), Dw = Nut_Bea_(r, 8);
    // Thread left beyond the nut and the chamfer of the shaft end grow with the thread.
    const double e = fw::Siki_Line2P(30, 3, 100, 10, static_cast<float>(Md));
    const double t = fw::Siki_Line2P(30, 2, 100, 5, static_cast<float>(Md));

    // Washer, its tab bent up against the nut.
    nutVertex(1, 0, 0);
    nutVertex(2, 0, Ds / 2 + tw / 2);
    nutVertex(3, (Dw - Ds) / 4, Dw / 2);
    nutVertex(4, (Dw - Ds) / 4 + tw, Dw / 2 - tw / 2);
    nutVertex(5, tw, Ds / 2);
    nutVertex(6, tw, 0);
    drawing::Draw_L(-2.0001f, x, y, angle, 1, 6);

    // Nut, then the threaded shaft end with its chamfer.
    nutVertex(7, tw + ((Do - Ds) / 2 + tw) / 2, Do / 2);
    nutVertex(8, tw + B, Do / 2);
    nutVertex(9, tw + B, Md / 2);
    nutVertex(10, tw + B + e, Md / 2);
    nutVertex(11, tw + B + e + t, Md / 2 - t);
    drawing::Draw_L(-3.0001f, x, y, angle, 7, 11);
}

}  // namespace linear_motion
