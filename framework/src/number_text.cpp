#include "fw/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "fw/convert.h"
#include "fw/exponent_form.h"
#include "fw/rounding.h"
#include "fw/shown_number.h"
#include "fw/typed_numbers.h"

namespace fw {
namespace {

// printf's %G chooses the exponent form by the rule the pages use (exponent
// below -4 or at least the precision) and drops trailing zeros; only the
// zero before the point has to go. std::to_chars gives printf's %g text
// exactly, several times faster (pages format thousands of numbers); the
// exponent's letter is made upper case.
std::string generalForm(double x, int digits) {
    if (x == 0) return "0";
    if (std::isnan(x)) return "-1.#IND";
    if (std::isinf(x)) return x > 0 ? "1.#INF" : "-1.#INF";
    char buf[40];
    const std::to_chars_result written = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, digits);
    std::string s(buf, written.ec == std::errc() ? written.ptr : buf);
    if (const std::size_t e = s.find('e'); e != std::string::npos) s[e] = 'E';
    if (s.rfind("0.", 0) == 0) {
        s.erase(0, 1);
    } else if (s.rfind("-0.", 0) == 0) {
        s.erase(1, 1);
    }
    return s;
}

// A NaN's text carries its own sign.
std::string withSignBlank(double x, std::string text) { return x >= 0 ? " " + text : text; }

constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

// A single's digits are those of its shortest text that reads back as the
// same single (9.59E+15, not the 9.589999E+15 of its binary value); where
// that text needs more than seven significant digits, the single's own
// value rounded to seven (rounding the longer text again could round
// twice: 163.23505 for 163.235046).
std::string singleForm(float x) {
    if (x == 0 || !std::isfinite(x)) return generalForm(x, kSingleDigits);
    char buf[32];
    const std::to_chars_result shortest = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    if (shortest.ec != std::errc()) return generalForm(x, kSingleDigits);
    const std::string_view mantissa(buf, static_cast<std::size_t>(std::find(buf, shortest.ptr, 'e') - buf));
    const auto digits = std::count_if(mantissa.begin(), mantissa.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits > kSingleDigits) return generalForm(x, kSingleDigits);
    double decimal = x;
    std::from_chars(buf, shortest.ptr, decimal);
    return generalForm(decimal, kSingleDigits);
}

}  // namespace

std::string NumText(float x) { return singleForm(x); }
std::string NumTextSigned(float x) { return withSignBlank(x, NumText(x)); }
std::string NumTextD(double x) { return generalForm(x, kDoubleDigits); }

float ShortInExponentForm(float x, int digits) {
    if (digits <= 0 || NumText(x).find('E') == std::string::npos) return x;
    return Pround_Sig(x, digits);
}
std::string NumTextDSigned(double x) { return withSignBlank(x, NumTextD(x)); }

namespace {

// Decimal exponent of the leading digit of a finite non-zero x; a power of
// ten held as a single a little below itself (1E-05 as 9.99999975E-06)
// keeps its own decade.
int leadingExponent(double x) { return static_cast<int>(std::floor(std::log10(std::fabs(x)) + 1e-6)); }

// Whether `decimals` decimals keep `digits` significant digits of x; a
// value from 1 up keeps its whole part at least, which is enough.
bool decimalsKeep(float x, int decimals, int digits) {
    if (x == 0 || !std::isfinite(x)) return true;
    const int e = leadingExponent(x);
    return e >= 0 || e + decimals + 1 >= digits;
}

}  // namespace

float KeepSignificant(float x, int decimals, int digits) {
    if (decimalsKeep(x, decimals, digits)) return Pround(x, decimals);
    return Pround_Sig(x, digits);
}

int DecimalsToKeep(float x, int decimals, int digits) {
    if (decimalsKeep(x, decimals, digits)) return decimals;
    const float kept = Pround_Sig(x, digits);
    return kept == 0 ? decimals : std::max(decimals, digits - 1 - leadingExponent(kept));
}

std::string AnyNumber::text() const { return single_ ? NumText(static_cast<float>(value_)) : NumTextD(value_); }

std::string Str_Keta8(double xIn) {
    const float x = CSng(xIn);
    if (x == 0) return "       0";
    if (x > 0 && x < 1) return "       " + ZeroBeforePoint(NumText(x));
    if (x < 0 && x > -1) return "      -" + ZeroBeforePoint(NumText(-x));
    // Blanks so that the integer part ends in column 8: a positive value of
    // k digits gets 8 - k, a negative one 7 - k (its minus sign takes one).
    int blanks = 0;
    if (x >= 1) {
        blanks = 7;
        for (double limit = 10; blanks > 1 && x >= limit; limit *= 10) --blanks;
    } else if (x <= -1) {
        blanks = 6;
        for (double limit = -10; blanks > 0 && x <= limit; limit *= 10) --blanks;
    }
    return std::string(static_cast<std::size_t>(blanks), ' ') + NumText(x);
}

double Val(std::string_view text) { return ValInRange(text).value_or(0); }

std::optional<double> ValInRange(std::string_view text) {
    std::string num;
    bool digits = false, point = false, exponent = false, expDigits = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') continue;
        if ((c == '+' || c == '-') && (num.empty() || (exponent && num.back() == 'e'))) {
            num += c;
        } else if (c >= '0' && c <= '9') {
            num += c;
            (exponent ? expDigits : digits) = true;
        } else if (c == '.' && !point && !exponent) {
            num += c;
            point = true;
        } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && digits && !exponent) {
            num += 'e';
            exponent = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    // An exponent mark without digits is not part of the number.
    if (exponent && !expDigits) num.erase(num.find('e'));
    std::size_t start = 0;
    bool negative = false;
    if (num[0] == '+' || num[0] == '-') {
        negative = num[0] == '-';
        start = 1;
    }
    double v = 0;
    auto [end, ec] = std::from_chars(num.data() + start, num.data() + num.size(), v);
    if (ec != std::errc{} || !std::isfinite(v)) return std::nullopt;
    return negative ? -v : v;
}

}  // namespace fw
