#pragma once
#include <array>

#include "tapered_pair_windows/pair_rows.h"

// The input rows of cone_duo_endurance: U12, Fr, xFr, Fa, preload, speed.
namespace cone_duo_endurance {

using tapered_pair::kNone;

// The axial load keeps its sign: it says which bearing takes it. A radial
// load of 0 would leave nothing to compute.
// clang-format off
inline constexpr std::array<tapered_pair::PairRow, 6> kRows{{
    {" U12 軸受 間隔",      "170",  "mm",  false, 26.5f,  false, kNone, 27,     500},
    {" Fr  ﾗｼﾞｱﾙ荷重",      "1040", "kgf", false, -kNone, true,  kNone, -kNone, 10000, true, true},
    {" xFr ﾗｼﾞｱﾙ荷重位置",  "70",   "mm",  false, -kNone, false, kNone, -100,   500},
    {" Fa  ｱｷｭｼｬﾙ荷重",     "0",    "kgf", false, -kNone, false, kNone, -kNone, 10000, true},
    {" 予圧 (締め付け力)",  "50",   "kgf", false, 0,      true,  kNone, 1,      2000},
    {" 回転速度",           "2000", "rpm", false, 0,      true,  kNone, 1,      2000},
}};
// clang-format on

}  // namespace cone_duo_endurance
