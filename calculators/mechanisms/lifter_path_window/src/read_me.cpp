/*
 * Draws the read-me page: explanatory texts, a short animation of a sample linkage, and then a
 * labelled copy beside its end positions. Both figures come from sampleLinkage and differ only in
 * where the crank pivot stands. The scale and offsets live in shared drawing state, which Read_Me
 * sets before the first text or line.
 */
#include <string>

#include "angle_steps/angle_steps.h"
#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "extended_coupler/sweeps.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/text_lines.h"
#include "fw/waiting.h"
#include "lifter_path_window/window.h"

namespace lifter_path_window {

namespace ec = extended_coupler;

namespace {

// At 1/15 the labelled copy, drawn 110 Ko right of the animated one, ends
// with its (2) label left of the frame line (at 1/10 its rocker pivot stood
// at x 230, off the printed page).
constexpr float kKo = 15;
constexpr float kStart = -4.5f, kEnd = 172.2f;

void line(float typ, ec::Point a, ec::Point b) { drawing::Gi(typ, a.x, a.y, b.x, b.y); }
ec::Point middle(ec::Point a, ec::Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

void animate(const ec::Linkage& k) {
    for (float a : angle_steps::evenAngles(kStart, kEnd, 20)) {
        const ec::Position p = ec::Link_XY(k, a);
        // Clearing at each step leaves one position visible at a time, and it removes the texts as
        // well.
        fw::PubObj->cls();
        line(1.0001f, k.pivot1, p.crankPin);
        line(1.0001f, p.rockerPin, k.pivot2);
        line(1.0091f, p.rockerPin, p.crankPin);
        line(1.0091f, p.crankPin, p.tracer);
        fw::Wait_Sec(0.1f);
    }
    // After the moving part both end positions stay on the page, so the labelled copy can be
    // compared with them.
    ec::Link_Draw(k, kEnd);
    ec::Link_Draw(k, kStart);
    drawing::gCenter(1.0001f, k.pivot1.x, k.pivot1.y, 0, 4 * kKo);
    drawing::gCenter(1.0001f, k.pivot2.x, k.pivot2.y, 0, 2 * kKo);
}

void labelled(const ec::Linkage& k) {
    const ec::Position p = ec::Link_XY(k, kStart);
    drawing::gLeader(3.0001f, k.pivot1.x, k.pivot1.y, 7 * kKo, "(1)");
    drawing::gLeader(4.0001f, k.pivot2.x, k.pivot2.y, 4 * kKo, "(2)");
    drawing::gLeader(1.0001f, p.crankPin.x, p.crankPin.y, 4 * kKo, "(3)");
    drawing::gLeader(1.0001f, p.rockerPin.x, p.rockerPin.y, 4 * kKo, "(4)");
    drawing::gLeader(1.0001f, p.tracer.x, p.tracer.y, 4 * kKo, "(5)");
    const ec::Point r2 = middle(p.rockerPin, k.pivot2), r1 = middle(k.pivot1, p.crankPin);
    const ec::Point l1 = middle(p.crankPin, p.rockerPin), l2 = middle(p.crankPin, p.tracer);
    drawing::gLeader(1.9001f, r2.x, r2.y, 4 * kKo, "R2");
    drawing::gLeader(3.9001f, r1.x, r1.y, 4 * kKo, "R1");
    drawing::gLeader(3.9001f, l1.x, l1.y, 4 * kKo, "L1");
    drawing::gLeader(3.9001f, l2.x, l2.y, 4 * kKo, "L2");
    // Radii are in model units, so kKo is 1 mm on the page; the pins below get 0.5 * 15 = 7.5
    // units, half a mm.
    drawing::Gc(-101.9001f, k.pivot1.x, k.pivot1.y, kKo, 0, 360);
    drawing::Gc(-101.9001f, k.pivot2.x, k.pivot2.y, kKo, 0, 360);
    drawing::Gc(-1.9001f, p.crankPin.x, p.crankPin.y, 0.5f * kKo, 0, 360);
    drawing::Gc(-1.9001f, p.rockerPin.x, p.rockerPin.y, 0.5f * kKo, 0, 360);
    line(1.0001f, k.pivot1, p.crankPin);
    line(1.0001f, k.pivot2, p.rockerPin);
    line(1.0091f, p.rockerPin, p.tracer);
}

void texts() {
    fw::Moji_XY(0, 16, 6, 10, "(ｱﾌﾟﾘｹ-ｼｮﾝ名)");
    fw::Moji_XY(-3, 42, 6, 12, std::string(variant().program.name));
    fw::Moji_XY(0, 115, 6, 10, "画面の領域は、1024 X 768 ピクセル を使用して下さい");
    fw::Moji_XY(3, 16, 13, -10, "ワ－クを積んだり下ろしたりする装置のリンク機構です。");
    fw::TextCursor at{16, 13};
    fw::Moji_Down(at, 0.1f, 2, -10, "Sample をクリックして下さい。");
    fw::Moji_Down(at, 0, 1, 10, "条件を変更して作図します。");
    const float x = variant().ranked ? 11 : 15, y = variant().ranked ? 171 : 175;
    fw::Moji_XY(0, x, y, 10, "図の (5) の点が ワ－クを運ぶ点です。");
    fw::Moji_XY(0, x, y + 5, 10, "Retio_L2 = 1 のとき (5) の軌跡は ほぼ直線になります。");
    fw::Moji_XY(0, x, y + 10, 10, "作図 で 記録した候補を 順に 再表示します。");
}

}  // namespace

// The lengths agree with the ratio handed to the construction, R2 / R1 = 900 / 300 = 3; a changed
// length needs the matching argument changed too.
ec::Linkage sampleLinkage(float Ko, ec::Point crankPivot) {
    ec::Candidate c;
    c.link.R1 = 300;
    c.link.R2 = 900;
    c.link.L1 = 450;
    c.link.L2 = 600;
    c.link.pivot1 = crankPivot;
    // The ranked construction: the rocker horizontal, its pin on the
    // vertical through (1) with the crank at 0.
    ec::rankedCandidate(300, 450, 600, 3, c);
    // Only the height difference of the constructed pivots is kept, so the linkage can be set down
    // at any crank pivot.
    const float dy = c.link.pivot2.y - c.link.pivot1.y;
    c.link.pivot1 = crankPivot;
    // With the rocker horizontal and its pin above or below (1), the rocker pivot lies one R2,
    // 900, to the side.
    c.link.pivot2 = {crankPivot.x + 900, crankPivot.y + dy};
    (void)Ko;
    return c.link;
}

void Read_Me() {
    fw::Show_Read_Me([] {
        drawing::Ko = kKo;
        // A sweep's figure may have left offsets here that would shift the whole page.
        drawing::Xoo = drawing::Yoo = drawing::Aoo = 0;
        texts();
        animate(sampleLinkage(kKo, {300 + 40 * kKo, 300 + 90 * kKo}));
        // Written again because the animation cleared them.
        texts();
        // The crank pivot is at x 300 + 110 * 15 = 1950, against 900 for the animated one: 1050
        // units, or 70 mm at 1/15.
        labelled(sampleLinkage(kKo, {300 + 110 * kKo, 300 + 90 * kKo}));
    });
}

}  // namespace lifter_path_window
