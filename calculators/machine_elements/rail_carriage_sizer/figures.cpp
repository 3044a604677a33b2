// The two arrangement figures: where the four guide blocks sit and how the
// offsets L, B, dL, dB, dZ and dBS are measured. Each is drawn small (Ko 2)
// beside the other, and the chosen one again at full size with its
// dimensions and labels (Ko 1).
#include "drawing/arcs.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "fw/page_reset.h"
#include "fw/state.h"
#include "rail_carriage_sizer.h"

namespace rail_carriage_sizer {

namespace {

using drawing::Gc;
using drawing::Gi;
using drawing::gLeader;
using drawing::Gs;
using drawing::gSunpo;

// Ko is shared drawing state, not a parameter: it has to be set before either figure function is
// called, as Draw_Guide_Figs does.
bool fullSize() { return drawing::Ko == 1; }

// A button that cannot be found counts as not chosen.
bool optionSet(int index) {
    pm::Control* o = Form1.find("optTyp", index);
    return o && o->value() != 0;
}

}  // namespace

// Horizontal travel: the plan view above, the side view below.
void Draw_Guide_H() {
    const bool full = fullSize();
    // Only the origins differ between the two sizes here; the offsets from them are the same for
    // both. X0, Y0 is the centre of the plan view and Y1 the level of the side view.
    const float X0 = full ? 42 : 60, Y0 = full ? 110 : 320.6f, Y1 = full ? 65 : 300;
    Gi(1, X0, Y0 - 11, X0, Y0 + 11);
    Gs(-3.0091f, X0, Y0 + 2.5f, 0, 42, 1.9f, 0);
    Gs(-3.0001f, X0 - 5, Y0 + 2.5f, 0, 4, 3, 0);
    Gs(-3.9001f, X0, Y0 - 9, 0, 42, 1.2f, 0);
    Gs(-3.9001f, X0, Y0 + 9, 0, 42, 1.2f, 0);
    Gs(-3.0001f, X0, Y0, 0, 32, 20, 0);
    // Blocks No.1 to No.4.
    const float bx[] = {X0 - 14, X0 + 14, X0 + 14, X0 - 14}, by[] = {Y0 - 9, Y0 - 9, Y0 + 9, Y0 + 9};
    // Index i is block No. i + 1. The dimensions below pick blocks by it: 0 to 1 spans L, 1 to 2
    // spans B.
    for (int i = 0; i < 4; ++i) Gs(-3.0001f, bx[i], by[i], 0, 4, 2, 0);
    Gi(1.0001f, X0, Y1 - 8, X0, Y1 + 3);
    Gs(1.0001f, X0 - 16, Y1, 0, 32, 2, 0);
    Gs(3, X0 - 14, Y1 - 1, 0, 4, 2, 0);
    Gs(3, X0 + 14, Y1 - 1, 0, 4, 2, 0);
    Gs(3.0091f, X0, Y1 - 4, 0, 42, 1, 0);
    Gs(2.0091f, X0 - 5, Y1, 270, 5.5f, 4, 0);
    Gs(3.9001f, X0, Y1 - 2, 0, 42, 1, 0);
    // The small figure ends here, without centres of gravity, dimensions or labels.
    if (!full) return;

    // The L,B centre, then the centres of gravity of table and work. Their places are fixed, so
    // the figure shows how offsets are measured and does not follow the typed values.
    Gc(-1.0001f, X0, Y0, 0.7f, 0, 360);
    Gc(-1.0001f, X0 + 2, Y0 + 5, 0.7f, 0, 360);
    Gc(-1.0001f, X0 + 7, Y0 + 6, 0.7f, 0, 360);
    gSunpo(2.0001f, X0, Y0, X0 + 2, Y0 + 5, Y0 - 10, -0.8f, " dL", -1);
    gSunpo(2.0001f, X0, Y0, X0 + 7, Y0 + 6, Y0 - 10, -1.8f, " dL", -1);
    gSunpo(1.9001f, bx[0], by[0], bx[1], by[1], Y0 - 10, -3, "L", -1);
    gSunpo(6.9001f, X0, Y0, X0, Y0 + 2.5f, X0 - 21, -0.8f, "d Bs", -1);
    gSunpo(8.0001f, X0 - 17, Y0, X0 + 2, Y0 + 5, X0 + 21, 1.4f, "  d B", -1);
    gSunpo(8.0001f, X0 - 17, Y0, X0 + 7, Y0 + 6, X0 + 21, 2.2f, "  d B", -1);
    gSunpo(6.9001f, bx[1], by[1], bx[2], by[2], X0 + 21, 3.2f, "B", -1);
    gLeader(3.0001f, X0, Y0, 5, "L,Bｾﾝﾀ");
    // The lower blocks' labels hang a page mm clear under the rail's edge.
    const float leader[] = {3.0001f, 4.0001f, 1.0001f, 2.0001f}, shelf[] = {6, 6, 3, 3};
    const char* const names[] = {"No.1", "No.2", "No.3", "No.4"};
    for (int i = 0; i < 4; ++i) gLeader(leader[i], bx[i], by[i], shelf[i], names[i]);
    gLeader(2.0001f, X0 + 2, Y0 + 5, 14, "ﾃ-ﾌﾞﾙ重心 ");
    gLeader(2.0001f, X0 + 7, Y0 + 6, 18, "ﾜ-ｸ重心 ");
    // 66 is Y1 + 1 at full size, the point the table's dimension and leader below also use. It
    // does not move if Y1 is changed.
    Gc(-1.0001f, X0 + 2, 66, 0.5f, 0, 360);
    Gc(1.0001f, X0 + 7, Y1 + 6, 0.5f, 0, 360);
    Gs(-3.0001f, X0 + 7, Y1 + 6, 0, 7, 8, 0);
    gSunpo(7.0001f, X0 - 22, Y1 - 4, X0 + 1, Y1 + 1, X0 + 21, 1, "dZ", -1);
    gSunpo(7.0001f, X0, Y1 - 4, X0 + 7, Y1 + 6, X0 + 21, 2, "dZ", -1);
    gLeader(2.0001f, X0 + 2, Y1 + 1, 6, "ﾃ-ﾌﾞﾙ重心 ");
    gLeader(1.0001f, X0 + 7, Y1 + 6, 6, "ﾜ-ｸ重心 ");
    gLeader(4.9001f, X0 - 11, Y1 - 2, 12, "ﾚ-ﾙ");
    gLeader(4.0091f, X0 - 16, Y1 - 4, 15, "ﾎﾞ-ﾙ ﾈｼﾞ");
}

// Vertical travel: the front view on the right, the side view on the left.
void Draw_Guide_V() {
    const bool full = fullSize();
    // Both views share the height Yv, so the blocks stand level with each other in the front and
    // side views.
    const float Xv = full ? 60 : 130, Yv = full ? 100 : 310, Xs = full ? 25 : 104;
    Gi(1, Xv, Yv - 8.5f, Xv, Yv + 8.5f);
    Gs(-3.0091f, Xv - 2, Yv, 90, 40, 1.5f, 0);
    Gs(-3.9001f, Xv - 6.5f, Yv, 90, 40, 1.2f, 0);
    Gs(-3.9001f, Xv + 6.5f, Yv, 90, 40, 1.2f, 0);
    Gs(-3.0001f, Xv, Yv, 0, 15, 30, 0);
    Gs(-3.0001f, Xv - 2, Yv, 0, 3, 4, 0);
    // Blocks No.4, No.1 (lower pair), No.2, No.3 (upper pair).
    const float bx[] = {Xv - 6.5f, Xv + 6.5f, Xv + 6.5f, Xv - 6.5f}, by[] = {Yv - 13, Yv - 13, Yv + 13, Yv + 13};
    for (int i = 0; i < 4; ++i) Gs(-3.0001f, bx[i], by[i], 0, 2, 4, 0);
    Gi(1.0001f, Xs - 8, Yv, Xs + 3, Yv);
    Gs(1.0001f, Xs, Yv - 15, 0, 2, 30, 0);
    Gs(3, Xs - 1, Yv + 13, 0, 2, 4, 0);
    Gs(3, Xs - 1, Yv - 13, 0, 2, 4, 0);
    Gs(3.9001f, Xs - 2, Yv, 0, 1, 40, 0);
    Gs(3.0091f, Xs - 4, Yv, 0, 1, 40, 0);
    Gs(2.0001f, Xs, Yv, 180, 5.5f, 4, 0);
    Gs(1.0001f, Xs + 2, Yv - 13, 0, 10, 2, 0);
    if (!full) return;

    // From here most positions are plain page numbers that fit the full-size origins Xv = 60, Yv =
    // 100 and Xs = 25. For instance 58 is Xv - 2, the screw in the front view, and 21 is Xs - 4,
    // the screw in the side view. Moving an origin means moving these too.
    Gc(-1.0001f, 63, 92, 0.55f, 0, 360);
    Gc(-1.0001f, 62, 88.2f, 0.55f, 0, 360);
    gSunpo(6.9001f, bx[1], by[1], bx[2], by[2], 67.5f, 1, "L", -1);
    gSunpo(2.0001f, 58, 100, 60, 100, 80, -1, "dB", -1);
    gSunpo(2.0001f, 58, 100, 63, 92, 120, 1, "dB", -1);
    gSunpo(1.0001f, 58, 100, 62, 88.2f, 80, -2, "dB", -1);
    const float leader[] = {3.0001f, 4.0001f, 1.0001f, 2.0001f};
    // Must keep the order of bx and by, which starts at No.4 here and not at No.1 as in the
    // horizontal figure.
    const char* const names[] = {"No.4", "No.1", "No.2", "No.3"};
    for (int i = 0; i < 4; ++i) gLeader(leader[i], bx[i], by[i], 5, names[i]);
    gLeader(1.0001f, 33, 92, 9, "ﾜ-ｸ");
    Gs(3.0001f, 33, 92, 0, 7, 6, 0);
    Gc(-1.0001f, 33, 92, 0.55f, 0, 360);
    gSunpo(1.0001f, 21, 100, 26, 116, 80, -1, "dZ", -1);
    gSunpo(1.0001f, 21, 100, 33, 92, 120, 1, "dZ", -1);
    Gc(-1.0001f, 34, 88.2f, 0.55f, 0, 360);
    gLeader(1.0001f, 34, 88.2f, 9, "ﾃ-ﾌﾞﾙ");
    gSunpo(1.0001f, 21, 100, 34, 88.2f, 80, -2, "dZ", -1);
}

// Draws both small figures, then the chosen one at full size. Ko stays at the last value used: 1
// after a choice, 2 when neither button is set. Calc_Guide_Load calls this before it prints, so
// that the results come after the figures.
void Draw_Guide_Figs() {
    fw::Cls_Use();
    fw::PubObj = &Form1;
    drawing::Ko = 2;
    Draw_Guide_H();
    Draw_Guide_V();
    // The choice is read from the option buttons, not from state.typ, so the buttons must be up to
    // date before this call.
    if (optionSet(1)) {
        drawing::Ko = 1;
        Draw_Guide_H();
    } else if (optionSet(2)) {
        drawing::Ko = 1;
        Draw_Guide_V();
    }
}

}  // namespace rail_carriage_sizer
