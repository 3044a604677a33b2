/*
 * Measures text by counting character cells instead of asking a font: half-width characters take
 * half an em, others a full em, and a line is one em high. Texts are decoded from UTF-8 before
 * counting and split into lines for blocks, so sizes depend only on the text and the point size.
 */
#include "pm/text_metrics.h"

#include <algorithm>

namespace pm {

double emMillimetres(double pointSize) { return std::abs(pointSize) * kMillimetresPerPoint; }

// Bytes C3 A9 give 3 and then 3 * 64 + 0x29, which is U+00E9. Malformed input does not fail: the
// byte is kept as its own value and decoding resumes at the next one, so C3 41 gives 0xC3 and
// 0x41.
std::vector<char32_t> codePoints(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // Catches a byte that cannot start a sequence and a sequence cut off by the end of the
        // text, before any byte past the end is read.
        if (len == 0 || i + len > s.size()) {
            out.push_back(c);
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(c);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

std::string toUtf8(const std::vector<char32_t>& cps) {
    std::string s;
    for (char32_t c : cps) {
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0x800) {
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            s += static_cast<char>(0xE0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (c >> 18));
            s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return s;
}

// Printable ASCII, half-width katakana and symbols, the yen sign and the overline. Other
// characters, a tab included, count as full width.
bool isHalfWidth(char32_t c) {
    return (c >= 0x20 && c < 0x7F) || (c >= 0xFF61 && c <= 0xFF9F) || (c >= 0xFFE8 && c <= 0xFFEE) || c == 0xA5 ||
           c == 0x203E;
}

// Line breaks take no cell; "a" followed by one kanji makes 3.
int cellCount(std::string_view s) {
    int n = 0;
    for (char32_t c : codePoints(s)) {
        if (c == '\r' || c == '\n') continue;
        n += isHalfWidth(c) ? 1 : 2;
    }
    return n;
}

double textWidth(std::string_view s, double pointSize) { return cellCount(s) * emMillimetres(pointSize) / 2.0; }

double textHeight(double pointSize) { return emMillimetres(pointSize); }

// CR, LF and the pair CR LF each end one line. The result has at least one entry: an empty text
// gives one empty line, and "a" with a final break gives "a" and an empty line.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string cur;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(cur);
            cur.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    lines.push_back(cur);
    return lines;
}

// The widest line sets the width. Empty lines count toward the height, so an empty text is still
// one line high.
TextBlock measureBlock(std::string_view text, double pointSize) {
    TextBlock b;
    auto lines = splitLines(text);
    for (const auto& l : lines) b.width = std::max(b.width, textWidth(l, pointSize));
    b.height = lines.size() * textHeight(pointSize);
    return b;
}

}  // namespace pm
