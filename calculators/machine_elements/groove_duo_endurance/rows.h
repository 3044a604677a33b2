#pragma once
#include <array>

#include "tapered_pair_windows/pair_rows.h"

// The input rows of groove_duo_endurance: the radial load of each bearing,
// the axial load (its sign says which bearing takes it), the speed and the
// two registration numbers.
namespace groove_duo_endurance {

using tapered_pair::kNone;

// A registration number below 1 would round to no bearing at all.
// clang-format off
inline constexpr std::array<tapered_pair::PairRow, 6> kRows{{
    {" 左側 ﾗｼﾞｱﾙ荷重", "500", "kgf", false, 0,      true,  kNone, 1,      10000},
    {" 右側 ﾗｼﾞｱﾙ荷重", "326", "kgf", false, 0,      true,  kNone, 1,      10000},
    {" Fa ｱｷｼｱﾙ荷重",   "0",   "kgf", false, -kNone, false, kNone, -kNone, 10000},
    {" Ns 回転速度",     "650", "rpm", false, 0,      true,  kNone, 1,      5000},
    {" 左側 登録No.",    "9",   " ",   false, 1,      true,  32,    -kNone, kNone},
    {" 右側 登録No.",    "9",   " ",   false, 1,      true,  32,    -kNone, kNone},
}};
// clang-format on

}  // namespace groove_duo_endurance
