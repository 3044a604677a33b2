/*
 * Turns the dimensions of one catalog item into the texts of its table row: a padded form that
 * lines up in lists and a compact one joined with "x". Small helpers pad single numbers, the
 * family functions string them together, and setTexts stores the results with the label. The label
 * is read from cell (0, 0), so it has to be there before the first item. Round bars and pipes
 * write their columns themselves.
 */
#include "catalogs/steel_designations.h"

#include <cmath>
#include <string_view>

#include "fw/number_text.h"

namespace catalogs {

namespace {

std::string num(float v) { return fw::NumText(v); }

// Pads by value, not by text length: with padBelow 100 and follows set, 75 gets two blanks and 125
// one, but 5 also gets just two.
std::string field(float v, float padBelow, bool follows) {
    std::string s;
    if (v < padBelow) s += ' ';
    if (follows) s += ' ';
    return s + num(v);
}

// Text longer than width is returned whole, never cut.
std::string rightAligned(const std::string& s, std::size_t width) {
    return s.size() < width ? std::string(width - s.size(), ' ') + s : s;
}

std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// (r, 0) the fixed-width designation, (r, 1) the label and the dimensions
// joined with "x", (r, 2) the label and (r, 0).
void setTexts(DesignationTable& t, int r, const std::string& fixed, const std::string& joined) {
    // r must not be 0: the first assignment below would then overwrite the label this reference
    // still points to.
    const std::string& label = t(0, 0);
    t(r, 0) = fixed;
    t(r, 1) = label + joined;
    t(r, 2) = label + fixed;
}

}  // namespace

std::string lengthField(float v, bool follows) { return field(v, 100, follows); }

std::string thicknessField(float v, bool follows, bool filled) {
    std::string s = field(v, 10, follows);
    // The blanks stand in for a decimal point and digit: " 9  " is as wide as " 4.5". Infinity
    // equals its own trunc, hence the isfinite test.
    if (filled && std::isfinite(v) && v == std::trunc(v)) s += "  ";
    return s;
}

std::string pipeBSize(float A) {
    struct Size {
        float A;
        const char* B;
    };
    // clang-format off
    static constexpr Size sizes[] = {
        {6, "   1/8"},   {8, "   1/4"},   {10, "   3/8"},  {15, "   1/2"},  {20, "   3/4"},
        {25, " 1    "},  {32, " 1 1/4"},  {40, " 1 1/2"},  {50, " 2    "},  {65, " 2 1/2"},
        {80, " 3    "},  {90, " 3 1/2"},  {100, " 4    "}, {125, " 5    "}, {150, " 6    "},
        {175, " 7    "}, {200, " 8    "}, {250, "10    "}, {300, "12    "}, {350, "14    "},
    };
    // clang-format on
    for (const Size& s : sizes)
        if (s.A == A) return s.B;
    // An unlisted size isn't an error; the pipe texts then simply lack the inch figure.
    return {};
}

void flatBarTexts(DesignationTable& t, int r, float H, float T) {
    // Thickness comes first in both forms: H 50 and T 6 give " 6    50" and "6x50".
    setTexts(t, r, thicknessField(T, false, true) + lengthField(H, true), num(T) + "x" + num(H));
}

void angleTexts(DesignationTable& t, int r, float H, float T) {
    const std::string joined = num(H) + "x" + num(T);
    setTexts(t, r, lengthField(H, false) + thicknessField(T, true, false), joined);
    t(r, 3) = joined;
}

void channelTexts(DesignationTable& t, int r, float H, float B, float T1) {
    setTexts(t, r, lengthField(H, false) + lengthField(B, true) + thicknessField(T1, true, false),
             num(H) + "x" + num(B) + "x" + num(T1));
}

void lightChannelTexts(DesignationTable& t, int r, float H, float B, float T) {
    setTexts(t, r, lengthField(H, false) + lengthField(B, true) + thicknessField(T, true, false),
             num(H) + "x" + num(B) + "x" + num(T));
}

void hSectionTexts(DesignationTable& t, int r, float H, float B, float T1, float T2) {
    // T1 is filled so that T2 lines up after it; T2 is last and needs no trailing blanks.
    setTexts(
        t, r,
        lengthField(H, false) + lengthField(B, true) + thicknessField(T1, true, true) + thicknessField(T2, true, false),
        num(H) + "x" + num(B) + "x" + num(T1) + "x" + num(T2));
}

void roundBarTexts(DesignationTable& t, int r, float D) {
    const std::string& label = t(0, 0);
    const std::string fixed = rightAligned(num(D), 3);
    t(r, 0) = fixed;
    t(r, 1) = label + num(D);
    t(r, 2) = label + fixed;
}

void pipeTexts(DesignationTable& t, int r, float A, float T) {
    const std::string& label = t(0, 0);
    const std::string fixed = rightAligned(num(A), 4) + "(A)  t " + num(T);
    const std::string b = pipeBSize(A);
    t(r, 0) = fixed;
    t(r, 1) = label + fixed;
    t(r, 2) = label + b;
    t(r, 3) = b + "(B)  " + num(A) + "(A)";
    t(r, 4) = num(A) + "(A)";
    // Trimmed at its ends only: " 1 1/4" is "1 1/4", not "11/4".
    t(r, 5) = trimmed(b) + "(B)";
}

void squarePipeTexts(DesignationTable& t, int r, float H, float T) {
    setTexts(t, r, lengthField(H, false) + thicknessField(T, true, false), num(H) + "x" + num(T));
}

void rectPipeTexts(DesignationTable& t, int r, float H, float B, float T) {
    setTexts(t, r, lengthField(H, false) + lengthField(B, true) + thicknessField(T, true, false),
             lengthField(H, false) + "x" + num(B) + "x" + num(T));
}

}  // namespace catalogs
