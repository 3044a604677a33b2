#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

// Column settings of the library print table as data, so that a window's
// table layout reads as the table it is.
namespace fw {

inline constexpr int kHeadLines = 5;
inline constexpr float kRuleAbove = 0.5f;  // Row_Space of a row with a rule above it

struct PrintColumn {
    std::array<std::string_view, kHeadLines> head{};  // header lines 1..5 (empty: none)
    int16_t decimals = 0;                             // Col_Keta; negative: a text column
    int16_t width = 0;                                // Col_Width in characters
    float band = 0;                                   // Col_Band code, 0: no band
};

// The designation column 0 of a catalog table: text, band code .997.
constexpr PrintColumn designationColumn(std::string_view line1, std::string_view line2, std::string_view line3,
                                        int16_t width) {
    return PrintColumn{{line1, line2, line3}, -1, width, .997f};
}

// Head_Txt(1..5, j), Col_Keta(j), Col_Width(j) and Col_Band(j) of print column j.
void setPrintColumn(int j, const PrintColumn& column);

// Row_Space(r) for r = first..last: a rule above the row where
// `ruleAbove(r)` holds, none elsewhere.
void setRowRules(int first, int last, const std::function<bool(int r)>& ruleAbove);

}  // namespace fw
