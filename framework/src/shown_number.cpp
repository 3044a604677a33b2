#include "fw/shown_number.h"

#include <cmath>

#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/rounding.h"

namespace fw {
namespace {

// Three digits are within .5 % of any value, so a value the decimals lose
// is shown exactly enough to tell it from its neighbours.
constexpr int kSignificantDigits = 3;
constexpr double kMostOff = .01;

}  // namespace

float ShownValue(double x, int decimals) {
    if (!std::isfinite(x)) return CSng(x);
    const float rounded = Pround(x, decimals);
    if (std::fabs(static_cast<double>(rounded) - x) <= kMostOff * std::fabs(x)) return rounded;
    return Pround_Sig(x, kSignificantDigits);
}

std::string ShownNumber(double x, int decimals) { return NumText(ShownValue(x, decimals)); }

std::string ShownNumberSigned(double x, int decimals) { return NumTextSigned(ShownValue(x, decimals)); }

std::string ShownNumberLed(double x, int decimals) { return ZeroBeforePoint(ShownNumber(x, decimals)); }

std::string ZeroBeforePoint(std::string text) {
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos) return text;
    if (text[at] == '-') ++at;
    const bool digitFollows = at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9';
    if (at < text.size() && text[at] == '.' && digitFollows) text.insert(at, 1, '0');
    return text;
}

}  // namespace fw
