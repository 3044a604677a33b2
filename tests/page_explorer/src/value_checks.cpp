/*
 * Finds number texts that look wrong on a page: infinity and NaN words, malformed numbers,
 * negative zeros and numbers with too many digits. badNumbers makes two independent passes over
 * the text, infinities over runs of letters and numbers over digit tokens, so its result lists the
 * words first and isn't in text order. A number token gets at most one finding, as the checks go
 * from malformed to negative zero to unrounded and stop at the first hit.
 */
#include "page_explorer/value_checks.h"

#include <algorithm>

namespace explore {

namespace {

bool asciiAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool digit(char c) { return c >= '0' && c <= '9'; }

// Words standing alone (no ASCII letter on either side).
void infinities(std::string_view t, std::vector<std::string>& out) {
    static const char* const kWords[] = {"INF", "Inf", "inf", "NaN", "NAN", "nan", "Infinity", "INFINITY",
                                         "IND", "QNAN", "SNAN"};
    std::size_t i = 0;
    while (i < t.size()) {
        if (!asciiAlpha(t[i])) {
            ++i;
            continue;
        }
        std::size_t e = i;
        while (e < t.size() && asciiAlpha(t[e])) ++e;
        const std::string_view w = t.substr(i, e - i);
        // The whole letter run must match, so "nanometre" and "Info" pass. A '#' just before the
        // word is reported with it: "1.#QNAN" gives "#QNAN".
        for (const char* k : kWords)
            if (w == k) out.push_back("infinite or NaN: " + std::string(t.substr(i > 0 && t[i - 1] == '#' ? i - 1 : i, e - i + (i > 0 && t[i - 1] == '#'))));
        i = e;
    }
}

// A number token: digits and points, an optional exponent. Tokens next to
// letters, '/', ':' or '_' are names, dates and times, not numbers.
void numbers(std::string_view t, std::vector<std::string>& out) {
    std::size_t i = 0;
    while (i < t.size()) {
        // A point starts a token when a digit follows it; a full stop is skipped.
        const bool starts = digit(t[i]) || (t[i] == '.' && i + 1 < t.size() && digit(t[i + 1]));
        if (!starts) {
            ++i;
            continue;
        }
        std::size_t b = i;
        // A sign written before it belongs to it.
        while (b > 0 && (t[b - 1] == '-' || t[b - 1] == '+')) --b;
        std::size_t e = i;
        while (e < t.size() && (digit(t[e]) || t[e] == '.')) ++e;
        const std::size_t mantissaEnd = e;
        bool exponent = false, exponentDigits = false;
        // An E followed by a letter isn't an exponent. In "1.5E+ kN" the sign alone makes it one,
        // so the token is "1.5E+" without exponent digits and is reported. In "5E", with neither
        // sign nor digit, the E stays outside and the token is skipped as touching a letter.
        if (e < t.size() && (t[e] == 'E' || t[e] == 'e') && !(e + 1 < t.size() && asciiAlpha(t[e + 1]))) {
            std::size_t x = e + 1;
            if (x < t.size() && (t[x] == '+' || t[x] == '-')) ++x;
            exponent = x > e + 1 || (x < t.size() && digit(t[x]));
            if (exponent) {
                e = x;
                while (e < t.size() && digit(t[e])) ++e;
                exponentDigits = e > x;
            }
        }
        const char before = b > 0 ? t[b - 1] : ' ';
        const char after = e < t.size() ? t[e] : ' ';
        const std::string_view token = t.substr(b, e - b);
        // Moves on before the checks, since they leave by continue and would otherwise meet the
        // same token again.
        i = e;
        if (asciiAlpha(before) || asciiAlpha(after) || before == '/' || after == '/' || before == ':' ||
            after == ':' || before == '_' || after == '_')
            continue;
        const std::string_view mantissa = t.substr(b, mantissaEnd - b);
        std::string_view unsigned_ = mantissa;
        std::size_t signs = 0;
        while (!unsigned_.empty() && (unsigned_[0] == '-' || unsigned_[0] == '+')) {
            unsigned_.remove_prefix(1);
            ++signs;
        }
        const std::size_t points = static_cast<std::size_t>(std::count(unsigned_.begin(), unsigned_.end(), '.'));
        const std::string what = std::string(token);
        if (signs > 1) {
            out.push_back("malformed number: " + what);
            continue;
        }
        if (exponent && !exponentDigits) {
            out.push_back("malformed number: " + what);
            continue;
        }
        if (points > 1) {
            // "1.2.3" (not a dotted date: those have a point after two digits and are rare in results)
            out.push_back("malformed number: " + what);
            continue;
        }
        const std::size_t point = unsigned_.find('.');
        const std::string_view whole = unsigned_.substr(0, point);
        // A leading zero is wrong together with a point or an exponent: "06.48E-06" is reported,
        // but "01" passes, and so does "0.5", whose whole part is one digit.
        if (whole.size() > 1 && whole[0] == '0' && (exponent || point != std::string_view::npos)) {
            out.push_back("malformed number: " + what);
            continue;
        }
        int significant = 0;
        bool nonzero = false, leading = true;
        for (char c : unsigned_) {
            if (!digit(c)) continue;
            if (c != '0') nonzero = true;
            // Zeros before the first nonzero digit don't count: 0.00012 has 2 significant digits.
            if (leading && c == '0') continue;
            leading = false;
            ++significant;
        }
        if (signs == 1 && mantissa[0] == '-' && !nonzero) {
            out.push_back("negative zero: " + what);
            continue;
        }
        // Trailing zeros of a whole number are its size, not its digits.
        if (point == std::string_view::npos) {
            std::size_t z = unsigned_.size();
            // "1000000000000" goes from 13 digits to 1. The test on significant keeps a plain
            // "000" from going below zero.
            while (z > 0 && unsigned_[z - 1] == '0' && significant > 0) {
                --z;
                --significant;
            }
        }
        if (significant > 10) out.push_back("unrounded number: " + what);
    }
}

}  // namespace

std::vector<std::string> badNumbers(std::string_view text) {
    std::vector<std::string> out;
    infinities(text, out);
    numbers(text, out);
    return out;
}

}  // namespace explore
