#pragma once

// The materials the inertia windows offer, in the order of their options
// (index 1..13); the windows add their own choices after them.
namespace swivel_inertia {

struct Material {
    const char* caption;
    float gravity;  // specific gravity, g/cm^3
};

inline constexpr int kMaterialCount = 13;
// clang-format off
inline constexpr Material kMaterials[kMaterialCount + 1] = {
    {"", 0},
    {"SS400", 7.85f},    {"鋳鉄", 7.4f},      {"ｱﾙﾐ ", 2.7f},      {"ﾏｸﾞﾈｼｭｳﾑ", 1.74f},
    {"銅", 8.96f},       {"ﾅｲﾛﾝ 6", 1.11f},   {"ﾅｲﾛﾝ 66", 1.14f},  {"ﾎﾟﾘｱｾﾀｰﾙ", 1.41f},
    {"ABS", 1.2f},       {"注型ﾅｲﾛﾝ", 1.17f}, {"ｳﾚﾀﾝ ｺﾞﾑ", 1.3f},  {"ﾆﾄﾘﾙ ｺﾞﾑ", 1.2f},
    {"ｶﾞﾗｽ", 2.7f},
};
// clang-format on

// Most parts an inertia window's list holds (its delete options).
inline constexpr int kMaxParts = 50;

}  // namespace swivel_inertia
