/*
 * Draws the upper part of a table's header and writes captions centred over groups of columns.
 * Both functions take column numbers as dividers and get their positions from Col_X, so the
 * columns have to be set up before either is called.
 */
#include "fw/header_box.h"

#include <string>
#include <vector>

#include "fw/pen.h"
#include "fw/table_printer.h"
#include "fw/text.h"
#include "pm/text_metrics.h"

namespace fw {

namespace {

constexpr float kBoxHeight = 5;

// Words of a caption line: runs of two or more blanks (ASCII or
// ideographic) part them; a single blank stays inside a word.
std::vector<std::string> captionWords(std::string_view line) {
    const std::string_view kIdeographicSpace = "\u3000";
    std::vector<std::string> words;
    std::string word, gap;
    int blanks = 0;
    for (std::size_t i = 0; i < line.size();) {
        const bool ideographic = line.substr(i, kIdeographicSpace.size()) == kIdeographicSpace;
        const std::size_t n = ideographic ? kIdeographicSpace.size() : 1;
        if (ideographic || line[i] == ' ') {
            ++blanks;
            // The gap is kept as written, so a single blank, of either kind, goes back into its
            // word unchanged. Blanks at the start or end of the line are dropped.
            gap.append(line.substr(i, n));
        } else {
            if (blanks >= 2 && !word.empty()) {
                words.push_back(word);
                word.clear();
            } else if (!word.empty()) {
                word += gap;
            }
            gap.clear();
            blanks = 0;
            word += line[i];
        }
        i += n;
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

}  // namespace

// Draws the top edge, 5 above y0, and the dividers down to y0; the line at y0 itself is not drawn
// here.
void drawHeaderBox(float y0, int from, int to, std::span<const int> dividers, float pen) {
    const float top = y0 - kBoxHeight;
    LineX(pen, Col_X(from), top, Col_X(to));
    for (int c : dividers) LineY(pen, Col_X(c), y0, top);
}

void writeGroupCaptions(float y, std::span<const int> dividers, std::size_t first, std::string_view captions,
                        double size) {
    const std::vector<std::string> words = captionWords(captions);
    // Word k goes between dividers first + k and first + k + 1; words without such a pair are left
    // out. Between 20 and 50 a word 10 wide starts at (20 + 50 - 10) / 2 = 30.
    for (std::size_t k = 0; k < words.size() && first + k + 1 < dividers.size(); ++k) {
        const float left = Col_X(dividers[first + k]), right = Col_X(dividers[first + k + 1]);
        const float width = static_cast<float>(pm::textWidth(words[k], size));
        Moji_XY(0, (left + right - width) / 2, y, size, words[k]);
    }
}

}  // namespace fw
