// Spring-wire rows: wire diameter and the listed tensile strengths
// (kgf/mm^2) of piano wire SWP-A and SWP-B (JIS G 3522) and stainless spring
// wire SUS A and SUS B (JIS G 4314) as the wire catalog lists them;
// 0 where the grade is not made in that diameter.
#include "springs/spring_rows.h"

namespace springs {
namespace {

// clang-format off
constexpr std::string_view kRows[] = {
    " 0.08 295 325   0   0",
    " 0.09 290 320 165 220",
    " 0.1  285 315   0   0",
    " 0.12 280 310 165 220",
    " 0.14 275 305 165 220",
    " 0.16 270 300   0   0",
    " 0.18 265 295 165 220",
    " 0.2  265 290   0   0",
    " 0.23 260 285 160 210",
    " 0.26 255 280 160 210",
    " 0.29 250 275   0 210",
    " 0.32 245 270   0 210",
    " 0.35 245 270   0 210",
    " 0.4  240 265 160 210",
    " 0.45 235 260   0 200",
    " 0.5  235 260   0   0",
    " 0.55 230 255 160 200",
    " 0.6  225 250   0   0",
    " 0.65 225 250 160 200",
    " 0.7  220 245 160 200",
    " 0.8  215 240 150 190",
    " 0.9  215 235 150 190",
    " 1    210 230 150 190",
    " 1.2  205 225 140 180",
    " 1.4  200 220 140 180",
    " 1.6  195 215 135 170",
    " 1.8  190 210 135 170",
    " 2    185 205 135 170",
    " 2.3  180 200 130 160",
    " 2.6  180 200 130 160",
    " 2.9  175 195 120 150",
    " 3.2  170 190 120 150",
    " 3.5  170 185 120 150",
    " 4    170 185 120 150",
    " 4.5  165 180 110 150",
    " 5    165 180 110 140",
    " 5.5  160 175 110 140",
    " 6    155 170 110 140",
    " 6.5    0   0 100   0",
    " 7      0   0 100   0",
    " 8    150 140 100   0",
    " 9    145 140   0   0",
    " 10   145 140   0   0",
    " 12   140 140   0   0",
    " 16   140 140   0   0",
    " 20   140 140   0   0",
};
// clang-format on

}  // namespace

std::span<const std::string_view> springWireRows() { return kRows; }

}  // namespace springs
