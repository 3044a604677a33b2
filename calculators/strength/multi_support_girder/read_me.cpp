#include "drawing/arcs.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/texts.h"
#include "fw/text_lines.h"
#include "multi_support_girder.h"

namespace multi_support_girder {
namespace {

// The beam on two supports under a uniform load: the left end rises by Y.
void bentBeam() {
    drawing::Gi(1.0001f, 25, 150, 115, 150);
    drawing::gArrow_Bold(2.0091f, 70, 150, 90, 1);
    drawing::gArrow_Bold(2.0091f, 110, 150, 90, 1);
    drawing::Gc_3P(11.0092f, 30, 145, 70, 150, 110, 150);
    drawing::Gc_3P(22.9001f, 110, 156, 70, 156, 30, 151);
    drawing::gSunpo(6, 30, 145, 70, 150, 20, 0, "Y", -1);
}

// The same beam with the stand-in force at the left end: Y becomes 0.
void standInForce() {
    drawing::Gi(1.0001f, 25, 120, 115, 120);
    drawing::gArrow_Bold(2.0091f, 70, 120, 90, 1);
    drawing::gArrow_Bold(2.0091f, 110, 120, 90, 1);
    drawing::gArrow_Bold(2.0091f, 30, 120, 90, 5);
    drawing::Gc_3P(1.0092f, 30, 120, 50, 118, 60, 119);
    drawing::Gc_3P(1.0092f, 60, 119, 70, 120, 80, 119);
    drawing::Gc_3P(1.0092f, 80, 119, 90, 118, 110, 120);
    drawing::gMoji(1.0001f, 27, 110, "仮の負荷");
}

}  // namespace

void Read_Me() {
    // The figures are drawn full size, whatever scale a sample's sketch left.
    drawing::Ko = 1;
    bentBeam();
    standInForce();
    fw::TextCursor cursor{20, 10};
    fw::Moji_Down_4(cursor, -1, 0, -10.5, "連続梁の 支点反力を 0.618 法 で 求めます");
    fw::Moji_Down_4(cursor, 0, 5, -10.5, "支点が３ケの時の例");
    cursor.y = 45;
    fw::Moji_Down_4(cursor, 0, 2, 10, "オ－バ－ハング２点支持梁に等分布荷重がかった時、");
    fw::Moji_Down_4(cursor, 0, 1, 10, "梁はこの様に変形します。");
    cursor.y = 60;
    fw::Moji_Down_4(cursor, 0, 1, 10, "仮の負荷を図の様に与えて Ｙ＝０ になる様になる仮の負荷を 0.618 法で求めます。");
}

}  // namespace multi_support_girder
