/*
 * Fills the read-me page with a short animation of a sample linkage, then a still figure and the
 * explaining texts. writeReadMe solves the linkage for a row of crank angles, keeps the positions
 * of the work's ends, and draws frame by frame before it adds the paths and the labelled figure.
 * It draws through the shared drawing scale and offsets, and gives up as soon as the page is no
 * longer the one shown.
 */
#include <vector>

#include "drawing/kit_state.h"
#include "drawing/lines.h"
#include "drawing/scale.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/text_lines.h"
#include "fw/waiting.h"
#include "loader_geometry_hunt.h"
#include "loading_linkage/figures.h"
#include "pm/page.h"

namespace loader_geometry_hunt {

namespace {

using namespace loading_linkage;

void line(float code, Point a, Point b) { drawing::Gi(code, a.x, a.y, b.x, b.y); }

// The read-me page is still the one shown: "<--- 戻る" during the animation
// ends it instead of letting it draw on the main window.
bool stillShown() { return fw::PubObj == &fw::Form_Read_Me && fw::Form_Read_Me.loaded(); }

// Both ends of the work at one crank angle; neighbouring entries are joined into the two paths.
struct WorkEnds {
    Point P6, P7;
};

void writeTexts() {
    fw::Moji_XY(0, 16, 6, 10, "(ｱﾌﾟﾘｹ-ｼｮﾝ名)");
    fw::Moji_XY(-3, 42, 6, 12, fw::Pro_Name);
    fw::Moji_XY(0, 115, 6, 10, "画面の領域は、1024 X 768 ピクセル を使用して下さい");
    fw::TextCursor at{16, 13};
    fw::Moji_XY(3, at.x, at.y, -10, "ワ－クを積んだり下ろしたりする装置のリンク機構です。");
    fw::Moji_Down(at, 0, 2, -10,
                  "メニュ-バ－ の  <--戻る  をクリックして スタ－ト画面に戻し Sample をクリックして下さい。");
    fw::Moji_Down(at, 0, 1, 10, "条件を変更して作図します。");
    fw::Moji_Down(at, 0, 1, 10, "「結果表示」をクリックすると、登録した画面の条件を表示します。");
    fw::Moji_XY(0, 16, 175, 9, "R1/Lw から L56/Lw までの 7 個の比を Min から Max まで Step 毎に変えて、");
    fw::Moji_XY(0, 16, 180, 9,
                "ﾜ-ｸ が 水平から 縦 角度 まで回る間の 移動量、接近、着地 の条件を満たす組合せを探します。");
    fw::Moji_XY(0, 16, 185, 10, "合格した組合せは 結果表示 で 採用 をｸﾘｯｸすると 作図、ｱﾆﾒ-ｼｮﾝ で確かめられます。");
}

void writeReadMe() {
    Linkage k = sampleLinkage();
    drawing::Xoo = drawing::Yoo = drawing::Aoo = 0;
    drawing::Ko = 1.5f * drawing::gScale(0, 1900, 5, 1300, 10);
    const float Ko = drawing::Ko;
    // The pivot is placed with the new scale, and placeP2 follows because it works from the
    // linkage as set so far.
    k.P1 = {k.R1 + 40 * Ko, k.R1 + 90 * Ko};
    k.placeP2();
    // The flag is set for the one solution at the start angle and cleared before the sweep.
    k.refFlag = -1;
    Solve(k, k.A1_S);
    k.refFlag = 0;

    const float step = (k.A1_E - k.A1_S) / 20;
    std::vector<float> angles;
    // Twenty steps give 21 angles. The 0.001 keeps the end angle in the list when the repeated
    // additions overshoot it slightly. The end must lie above the start, as a step of 0 would not
    // finish.
    for (float A = k.A1_S; A <= k.A1_E + 0.001f; A += step) angles.push_back(A);
    std::vector<WorkEnds> path;
    for (float A : angles) {
        Solve(k, A);
        path.push_back({k.P6, k.P7});
    }

    for (float A : angles) {
        fw::PubObj->cls();
        Solve(k, A);
        line(1.0001f, k.P1, k.P3);
        line(1.0001f, k.P4, k.P2);
        line(1.0091f, k.P4, k.P3);
        line(1.0091f, k.P3, k.P5);
        line(1.9001f, k.P6, k.P7);
        fw::Wait_Sec(0.1f);
        // The page can be left during the wait, so this is tested before the next frame clears and
        // draws on whatever PubObj then points to.
        if (!stillShown()) return;
    }

    // The last frame is still up at the end angle; adding the work at the start angle shows both
    // positions together.
    Solve(k, k.A1_S);
    line(1.9001f, k.P6, k.P7);
    drawing::gCenter(0.0001f, k.P1.x, k.P1.y, 0, 4 * Ko);
    drawing::gCenter(0.0001f, k.P2.x, k.P2.y, 0, 2 * Ko);
    // Writing i + 1 < size instead of size - 1 keeps an empty path from wrapping round. The 21
    // positions give 20 pieces for each end.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        line(1.0901f, path[i].P6, path[i + 1].P6);
        line(1.0901f, path[i].P7, path[i + 1].P7);
    }
    // The labelled figure of the main window, its crank pivot moved from
    // (R1 + 30 Ko, R1 + 60 Ko) to (R1 + 110 Ko, R1 + 90 Ko).
    drawing::Xoo = 80 * Ko;
    drawing::Yoo = 30 * Ko;
    drawExplanation();
    // The offsets are shared by later drawing, so they go back to 0 once the shifted figure is
    // done.
    drawing::Xoo = drawing::Yoo = 0;
    writeTexts();
}

}  // namespace

void Read_Me() { fw::Show_Read_Me(writeReadMe); }

}  // namespace loader_geometry_hunt
