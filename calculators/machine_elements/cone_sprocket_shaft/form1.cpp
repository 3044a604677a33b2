/*
 * Describes the sprocket shaft program to the shared pair search window: its input rows with their
 * defaults and limits, the kind of load input and the layout choices. The window does the work;
 * this code only supplies the data. The radial load comes from torque and pitch circle, so the
 * rows must stay in step with the load setting.
 */
#include "cone_sprocket_shaft.h"
#include "program.h"

namespace cone_sprocket_shaft {
namespace {

using tapered_pair::kNone;
using tapered_pair::PairRow;

// clang-format off
const PairRow kRows[] = {
    {" U12 軸受 間隔",       "150",  "mm",    false, 26.5f,  false, kNone, 27,     500},
    {" ﾄﾙｸ",                 "16.9", "kgf*m", false, -kNone, true,  kNone, -kNone, 10000, true, true},
    {" xFr ﾗｼﾞｭｱﾙ荷重位置",  "-30",  "mm",    false, -kNone, false, kNone, -100,   500},
    {" Fa  ｱｷｭｼｬﾙ荷重",      "6300", "kgf",   false, -kNone, false, kNone, -kNone, 10000, true, false, true},
    {" 予圧 (締め付け力)",   "50",   "kgf",   false, 0,      false, kNone, 10,     1000},
    {" ｽﾌﾟﾛｹｯﾄ PCD",         "100",  "mm",    false, 50},
    {" 回転速度",            "25",   "rpm",   false, 0,      true,  200},
    {" 所要 寿命時間",       "836",  "h",     true,  0,      true,  kNone, 100,    30000},
};
// clang-format on

const tapered_pair::PairSearchWindow kWindow{{
    .program = &kProgram,
    .form = &Form1,
    .rows = kRows,
    .load = tapered_pair::LoadInput::TorqueAndPcd,
    .waitPreset = 4,
    .waitAfterReset = 0,
    .calcHidesWaitFrame = false,
    .tableEveryPair = true,
    .secondSample = tapered_pair::SecondSample::FrameShown,
    .chkNextHidesEnd = true,
    .notePlaces = {.scale = {136, 156}, .preloadLinesY = {141, 146, 151, 158}},
}};

}  // namespace

const tapered_pair::PairSearchWindow& window() { return kWindow; }

// kWindow is defined above, so it exists before the page that calls its design; in turn it is
// given only the address of a page not yet constructed.
pm::Page Form1("Form1", [](pm::Page& p) { kWindow.design(p); });

}  // namespace cone_sprocket_shaft
