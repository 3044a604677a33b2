/*
 * Draws the help page for entering loads: a side view with the load positions, an end view with
 * the load directions, and text below that shows the same case as an input table. The labels Fw,
 * Fc, Fd and L1 to L4 tie the three together, so a label changed in one has to change in the
 * others.
 */
#include "axle_multiload_sizer.h"
#include "drawing/arcs.h"
#include "drawing/dimensions.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "drawing/texts.h"
#include "fw/text_lines.h"
#include "lever_drawings/lever_drawings.h"

namespace axle_multiload_sizer {
namespace {

// The side view: a shaft on two bearings with three sprockets, the loads
// on them and the drive sprocket beyond the right bearing.
void sideView() {
    drawing::Gi(1.0093f, 20, 150, 110, 150);
    for (const float x : {28.0f, 95.0f}) drawing::Gs(13.0001f, x, 150, 0, 5, 8, 0);
    const float sprockets[] = {45, 62, 79};
    const char* loads[] = {"Fw1", "Fw2", "Fw3"};
    const char* lengths[] = {"L1", "L2", "L3"};
    // The three arrays run in parallel: entry k gives one sprocket's place, load label and length
    // label.
    for (int k = 0; k < 3; ++k) {
        const float x = sprockets[k];
        drawing::Gs(13.0001f, x, 150, 0, 3, 14, 0);
        drawing::gArrow_Bold(1.0001f, x, 157.5f, 270, 7);
        drawing::gMoji(0, x - 2.5f, 166, loads[k]);
        // Each dimension lies 4 below the one before, at 142, 138 and 134, so that lines starting
        // from the same bearing do not overlap; L4 follows at 130.
        const float level = 142 - 4 * static_cast<float>(k);
        drawing::gSunpo(1, 28, level, x, level, level, 0, lengths[k], -1);
    }
    drawing::Gs(13.0001f, 105, 150, 0, 3, 10, 0);
    drawing::gSunpo(1, 28, 130, 105, 130, 130, 0, "L4", -1);
    drawing::Gi(1.0001f, 105, 155, 115, 165);
    drawing::Gs(11.0001f, 112, 163, 0, 10, 7, 0);
    drawing::gMoji(0, 113, 172, "ﾓ-ﾀ");
}

// The end view: the conveyed work on the sprocket, the chain pull, the
// drive chain at 320 degrees.
void endView() {
    constexpr float x = 160, y = 150;
    drawing::Gc(1, x, y, 9, 0, 360);
    drawing::gCenter(1, x, y, 0, 11);
    drawing::Gs(13.0001f, x, y + 13.5f, 0, 14, 6, 0);
    drawing::gMoji(0, x - 5, y + 20, "ﾜ-ｸ");
    drawing::gArrow_Bold(1.0001f, x, y - 10, 270, 8);
    drawing::gMoji(0, x + 1.5f, y - 15, "Fw");
    drawing::gArrow_Bold(1.0001f, x + 18, y, 0, 8);
    drawing::gMoji(0, x + 19, y + 4, "Fc");
    // The drive: a one-arm lever from the hub along the chain at 320 degrees.
    lever_drawings::gLever10_A(.0001f, x, y, 4, 320, 16, 3);
    // 0.766 and 0.643 are the cosine and sine of 40 degrees, and 320 degrees points 40 below the
    // horizontal. The arrow is thus placed 22 from the hub centre on the chain's line, at about
    // (176.9, 135.9).
    drawing::gArrow_Bold(1.0001f, x + 22 * 0.766f, y - 22 * 0.643f, 320, 8);
    drawing::gMoji(0, x + 20, y - 19, "Fd");
}

}  // namespace

void Read_Me_Page() {
    sideView();
    endView();
    float y = 54;
    // All lines share one y, captured by reference, and nothing else here sets their height, so
    // the order of the calls is the order on the page.
    auto line = [&y](float cz, double size, const std::string& text) {
        fw::lineDown(21, y, fw::kMojiDown1, cz, 0, size, text);
    };
    line(-9, -11, "多方向の負荷を受けるシャフトの選定。");
    line(0, 10, "上図の様に負荷がかかる時は、次の様に入力して下さい。");
    line(0, 10, "Fw はそれぞれのスプロケットの重量と、そのスプロケットにかかるワ－クの重量の合計です。");
    line(0, 10, "Fc はそれぞれのスプロケットにかかるチエ－ン張力です。");
    line(0, 10, "ワ－クが搬送されて、ワ－クの重心がシャフトの上に来た時、Fwは最大になります。");
    // Every sprocket takes two rows at the same position, its weight at angle 0 and its chain pull
    // at 90, and the drive adds one: three sprockets make 7 loads. The columns are aligned by
    // blanks inside the strings, so a changed entry must keep its width.
    for (const char* row :
         {"負荷ﾀｲﾌﾟ　　負荷　　負荷位置　負荷範囲　負荷角度", "   1         Fw1       L1        0         0",
          "   1         Fw2       L2        0         0", "   1         Fw3       L3        0         0",
          "   1         Fc1       L1        0        90", "   1         Fc2       L2        0        90",
          "   1         Fc3       L3        0        90", "   1         Fd        L4        0       330"})
        line(0, 10, row);
    line(0, 10, "負荷ﾀｲﾌﾟ２ は等分布負荷の時で、ベルトコンベヤ、多列ＴＴチェ－ン コンベヤなどの時に使います。");
    line(0, 10, "シャフトの自重は等分布負荷ですが、計算の中で加算していますから入力は不要です。");
    line(-9, -10, "材料のデ－タ");
    line(0, 10, "組み込みの鋼材の寸法と単価は、ある販売店の在庫表から取ったものです。");
    line(0, 10, "安価なもの、入手しやすいものとは限りません。");
    line(0, 10, "データを変更したものが必要な時は、お申し付け下さい。");
}

}  // namespace axle_multiload_sizer
