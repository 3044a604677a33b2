#include <cmath>
#include <string>

#include "brace_rotation_stiffness.h"
#include "drawing/kit_state.h"
#include "drawing/line_type.h"
#include "drawing/lines.h"
#include "drawing/texts.h"
#include "fw/read_me.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/text_lines.h"
#include "torsion/formula_page.h"

namespace brace_rotation_stiffness {
namespace {

constexpr float kTextX = 25;

// The four tie members as four resistors in parallel, the rows 5 mm apart
// from 4 mm below the running text line yt (page mm).
void resistorFigure(float yt) {
    drawing::Ko = 1;
    drawing::Xoo = drawing::Yoo = drawing::Aoo = 0;
    const float top = 180 - yt, bottom = 165 - yt, middle = (top + bottom) / 2;
    drawing::Gi(1, 25, middle, 30, middle);
    drawing::Gi(1, 30, top, 30, bottom);
    struct Resistor {
        float code;
        float label;  // gMoji colour code of its label
        const char* text;
    };
    constexpr Resistor rows[] = {
        {.9002f, .9f, "R1     抵抗小　　電流大"},
        {.0092f, .009f, "R2     抵抗中　　電流中"},
        {.0001f, 0, "R3   抵抗大　　電流小"},
        {.0001f, 0, "R4   抵抗大　　電流小"},
    };
    float end = 30;
    for (int k = 0; k < 4; ++k) {
        gTeikou(rows[k].code, 30, top - 5.0f * k, 2, 5);
        end = fw::V_(0, 0);
    }
    drawing::Gi(1, end, top, end, bottom);
    drawing::Gi(1, end, middle, end + 5, middle);
    for (int k = 0; k < 4; ++k) drawing::gMoji(rows[k].label, end + 10, top - 5.0f * k - 1.5f, rows[k].text);
    drawing::gPen_Reset();
}

void writeReadMe() {
    const fw::LineStep& step = fw::kMojiDown1;
    fw::TextCursor c{kTextX, 15};
    fw::lineDown(c, step, -1, 1, -10, "ねじり荷重による つなぎ材の ねじれ角と変位。");
    const torsion::Section sections[] = {torsion::Section::RoundBar, torsion::Section::RoundPipe,
                                         torsion::Section::RectangularPipe, torsion::Section::FlatBar};
    const float xs[] = {25, 39, 53, 65};
    // 156 rather than 158: the centre lines stay clear of the title's underline.
    for (int k = 0; k < 4; ++k) torsion::sectionSketch(sections[k], xs[k], 156);
    fw::lineDown(c, step, 0, 20, 10,
                 "上記断面の 単独の材料の ねじれ角、ねじり応力の計算式は 材力の本に記載されています。");
    fw::lineDown(c, step, 0, 2, 10,
                 "パンタ式リフトの ア－ムの様に 左右を結ぶ シャフト、シリンダを支えるフラットバ－や、");
    fw::lineDown(c, step, 0, 2, 10, "剛性を高めるためのパイプ等がある時は どうなるでしょう。");
    resistorFigure(c.y);
    struct Line {
        float gap;
        const char* text;
        float shift = 0;  // mm left of the text column
    };
    constexpr Line lines[] = {
        {27, "     Ro = 全抵抗　とすると  1/Ro = 1/R1 + 1/R2 + 1/R3 + 1/R4 になります。"},
        {1, "     Reo = 1/Ro、Re1 = 1/R1、Re2 = 1/R2、Re3 = 1/R3、Re4 = 1/R4 とすると、"},
        {1, "     Reo = Re1 + Re2 + Re3 + Re4 になります。"},
        {3, "Reの計算値は 数値があまりにも小さいので 計算書のReは Re/10^9で表示しています。"},
        // The longest line starts 1 mm further left so that its last
        // character stays inside the frame line (x 204.26).
        {3, "電圧が一定の時 抵抗値の小さい抵抗があれば 並列に抵抗値の大きい抵抗を接続しても電流はあまり増えません。", 1},
        {3, "同様に Reの大きいパイプがつなぎ材として存在する時に フラットバ－やアングルを追加しても"},
        {1, "ねじれ角はあまり減りません。"},
        {2, "アングルや C形鋼の様に 開放形の鋼材は 板の中心を通る線の長さが フラットバ－のH,"},
        {1, "厚さが フラットバ－のT として計算して下さい。"},
        {3, "計算結果の中の K1、K2は フラットバ－の時のねじれ角とねじれ応力を計算するための定数です、"},
        {1, "　　　　　　　 Seは 丸パイプや矩形パイプの板の中心を通る線の長さ、"},
        {1, "　　　　　　　 Aeは Seで囲まれた部分の面積です。 "},
    };
    for (const Line& l : lines) fw::lineDown(c.x - l.shift, c.y, step, 0, l.gap, 10, l.text);
    // A full line below the last one (3 mm would write over it).
    const float y = c.y + 3 + 3.75f;
    fw::Moji_XY(-1, c.x - 4, y, -10, "計算条件");
    fw::Moji_XY(0, c.x + 16, y, 10, "ア－ムの剛性は充分大きくア－ム自身のねじれの影響はないものとしています。");
}

}  // namespace

// Resistor symbol: a lead 2.5 d long (d = size / 2), `count` strokes each
// falling 2 d over size * cos 60 and joined to the previous one, a closing
// lead; the end x into V_(0, 0).
void gTeikou(float code, float x, float y, float size, int count) {
    const float d = size / 2, c60 = 0.5f;
    const float pen = std::fabs(code) - std::floor(std::fabs(code));
    float xa = x + 2.5f * d;
    drawing::Gi(1 + pen, x, y, xa, y);
    float xs = xa + d * c60;
    for (int k = 0; k < count; ++k) {
        drawing::Gi(2 + pen, xs, y + d, xs + size * c60, y - d);
        xs += 2 * size * c60;
    }
    const float last = xs - size * c60;  // the last stroke's end
    xa = last + d * c60;
    drawing::Gi(2 + pen, xa, y, xa + 2.5f * d, y);
    fw::V_(0, 0) = xa + 2.5f * d;
}

void Read_Me_Page() { fw::Show_Read_Me(writeReadMe); }

void Formula_Page() {
    fw::Show_Read_Me([] { torsion::Formula_Page(torsion::kTieMemberFormulas); });
}

}  // namespace brace_rotation_stiffness
