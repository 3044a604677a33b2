/*
 * Writes the notes page, which the main menu opens by handing Read_Me to the framework. The notes
 * say that strength is not considered, that only the smallest section of each height H is drawn,
 * and that labels show H alone.
 */
#include "fw/text.h"
#include "gravity_droop_chart.h"

namespace gravity_droop_chart {
namespace {

// Each line has its own position, so inserting one means moving those below it.
struct Line {
    float colour;
    float x, y;
    const char* text;
};

// clang-format off
constexpr Line kLines[] = {
    {0, 16, 13, "このアプリケーションは 形鋼 の 自重 による たわみ の グラフ を 作成します。"},
    {0, 16, 18, "たわみ のみの計算結果で、強度は考慮してありません。"},
    {3, 16, 27, "形鋼 の 寸法 は  例えば H形鋼 の 場合 下記 の ３種類 が あります。"},
    {0, 26, 32, "H = 200   B = 100   T1 = 3.2   T2 = 4.5"},
    {0, 26, 37, "H = 200   B = 100   T1 = 3.2   T2 = 6"},
    {0, 26, 42, "H = 200   B = 100   T1 = 5.5   T2 = 8"},
    {0, 16, 47, "これらを全部グラフに記入すると、グラフが見にくくなります。"},
    {0, 16, 52, "そのため、グラフには同じHならば B,T の最小のもの のみ描いています。"},
    {0, 16, 57, "グラフでは  H = 200 の 時は B = 100   T1 = 3.2   T2 = 4.5　のみ描いています。"},
    {0, 16, 66, "また 寸法は 200 100 3.2 4.5 と記入すると、グラフが見にくくなるので H のみ記入しています。"},
    {0, 16, 73, "正式 の 呼び を 知りたい時は、メニュ-バ－ の「戻る」を クリック して、"},
    {0, 16, 78, "前 の ペ－ジ に 戻り 一覧表 を ご覧下さい。"},
};
// clang-format on

}  // namespace

void Read_Me() {
    for (const Line& l : kLines) fw::Moji_XY(l.colour, l.x, l.y, 10, l.text);
}

}  // namespace gravity_droop_chart
