/*
 * Describes the pair search window as data and leaves the work to the shared PairSearchWindow. The
 * description holds the program, the form and the nine input rows; when Form1 is designed, it
 * hands its page to that description.
 */
#include "cone_duo_search.h"
#include "program.h"

namespace cone_duo_search {
namespace {

using tapered_pair::kNone;
using tapered_pair::PairRow;

// clang-format off
const PairRow kRows[] = {
    {" U12 軸受 間隔",       "170",  "mm",  false, 26.5f, false, kNone, 27,     500},
    {" Fr  ﾗｼﾞｭｱﾙ荷重",      "1040", "kgf", false, -kNone, true, kNone, -kNone, 10000, true, true},
    {" xFr ﾗｼﾞｭｱﾙ荷重位置",  "70",   "mm",  false, -kNone, false, kNone, -100,  500},
    {" Fa  ｱｷｭｼｬﾙ荷重",      "0",    "kgf", false, -kNone, false, kNone, -kNone, 10000, true, false, true},
    {" 予圧 (締め付け力)",   "100",  "kgf", false, 0,      false, kNone, -kNone, 2000},
    {" 左軸受 内径 min",     "0",    "mm",  false, -kNone, false, 75},
    {" 右軸受 内径 min",     "0",    "mm",  false, -kNone, false, 75},
    {" 回転速度",            "2000", "rpm", false, 0,      true,  kNone, 10,     2000},
    {" 所要 寿命時間",       "8700", "h",   true,  0,      true,  kNone, 100,    30000},
};
// clang-format on

const tapered_pair::PairSearchWindow kWindow{{
    .program = &kProgram,
    .form = &Form1,
    .rows = kRows,
}};

}  // namespace

const tapered_pair::PairSearchWindow& window() { return kWindow; }

// Defined after kWindow because objects in one source file are initialized in order; the address
// of Form1 can be taken before Form1 is constructed.
pm::Page Form1("Form1", [](pm::Page& p) { kWindow.design(p); });

}  // namespace cone_duo_search
