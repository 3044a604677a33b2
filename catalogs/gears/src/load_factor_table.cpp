#include "gears/load_factor_table.h"

#include "fw/pen.h"
#include "fw/state.h"
#include "fw/text.h"
#include "pm/page.h"

namespace gears {
namespace {

constexpr float kBlackPen = 0;

struct Text {
    float colour;
    int column;  // the column rule the text starts from
    float dx;    // right of that rule
    int level;   // the row level the text stands on
    float dy;    // above that level
    double size;
    const char* text;
};

// The height above its row's lower rule at which a size-10 text of the
// grid's cells keeps its glyphs clear of that rule, as the prime mover's
// rows stand.
constexpr float kClearOfRule = 1.5f;

// clang-format off
constexpr Text kTexts[] = {
    {1, 3, 5, 2, 1.1, 11, "負荷係数"},
    {0, 2, 10, 3, 1.1, 11, "被動機械からの衝撃"},
    // The driven machine's three headings, each in its own column (as one
    // text with single blanks, the third ran across its column's rule).
    {0, 2, 1, 4, 1.1, 10, "均一負荷"},
    {0, 3, 1, 4, 1.1, 10, "中程度の衝撃"},
    {0, 4, 1, 4, 1.1, 10, "激しい衝撃"},
    {1, 2, 1, 5, 1.1, 10, "   1         1.25        1.75"},
    {1, 2, 1, 6, 1.1, 10, "   1.25      1.5         2   "},
    {1, 2, 1, 7, 1.1, 10, "   1.5       1.75        2.25"},
    {3, 1, 1, 4, 2, 11, "原動機からの衝撃"},
    {3, 1, 1, 5, 1.5, 10, "均一負荷 (ﾓｰﾀ ﾀｰﾋﾞﾝ 油圧ﾓｰﾀ)"},
    {3, 1, 1, 6, 1.5, 10, "軽度の衝撃　 (多気筒ｴﾝｼﾞﾝ)"},
    {3, 1, 1, 7, 1.5, 10, "中程度の衝撃 (単気筒ｴﾝｼﾞﾝ)"},
};
// clang-format on

}  // namespace

void Print_Fuka_Keisuu(float x, float y) { Print_Fuka_Keisuu(x, y, LoadFactorRows::AsCataloged); }

void Print_Fuka_Keisuu(float x, float y, LoadFactorRows rows) {
    if (x == 0 && y == 0) {
        x = 20;
        y = 150;
    }
    const float col[6] = {0, x, x + 53, x + 53 + 16.3f, x + 53 + 16.3f + 24.2f, x + 53 + 16.3f + 24.2f + 20};
    float level[8] = {0, y};
    for (int k = 2; k <= 7; ++k) level[k] = level[k - 1] + 5;

    for (int k : {1, 2, 4, 5, 6, 7}) fw::LineX(kBlackPen, col[1], level[k], col[5]);
    fw::LineX(kBlackPen, col[2], level[3], col[5]);
    for (int c : {1, 5}) fw::LineY(kBlackPen, col[c], level[1], level[7]);
    for (int c : {2, 3, 4}) fw::LineY(kBlackPen, col[c], level[3], level[7]);
    // The diagonal of the heading cell, in the pen the rules left.
    if (fw::PubObj) fw::PubObj->line(col[1], level[2], col[2], level[3], fw::penColour());

    for (const Text& t : kTexts) {
        const bool raised = rows == LoadFactorRows::ClearOfRules && t.size == 10 && t.dy < kClearOfRule;
        fw::Moji_XY(t.colour, col[t.column] + t.dx, level[t.level] - (raised ? kClearOfRule : t.dy), t.size, t.text);
    }
}

}  // namespace gears
