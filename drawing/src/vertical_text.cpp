/*
 * Prints a label, followed by a value unless that is 0, as a column of single characters running
 * up the page. Both loops lower one running y, since page y grows downwards, and letters and
 * digits are widened to their full-width forms. The page font is switched for the run and set back
 * afterwards; without a page the characters are still sent out.
 */
#include <string>
#include <vector>

#include "drawing/page_mapping.h"
#include "drawing/texts.h"
#include "fw/number_text.h"
#include "fw/shown_number.h"
#include "fw/state.h"
#include "label_text.h"
#include "page_output.h"
#include "pm/font.h"
#include "pm/page.h"
#include "pm/text_metrics.h"

namespace drawing {
namespace {

constexpr double kVerticalSize = 9;
constexpr double kTextStep = 2;     // page mm between the text's characters
constexpr double kValueGap = 1;     // before the value
constexpr double kValueStep = 2.3;  // between the value's characters

// The full-width form of a letter, digit or blank; other characters stay.
char32_t fullWidth(char32_t c) {
    // Each full-width range runs in the same order as its plain one, so an offset is enough: '7'
    // is U'０' + 7.
    if (c >= U'0' && c <= U'9') return U'０' + (c - U'0');
    if (c >= U'A' && c <= U'Z') return U'Ａ' + (c - U'A');
    if (c >= U'a' && c <= U'z') return U'ａ' + (c - U'a');
    if (c == U' ') return U'\u3000';
    return c;
}

// A value's text with a zero before a leading point (".5" -> "0.5").
std::string valueText(float v) { return fw::ZeroBeforePoint(fw::NumText(v)); }

char32_t valueCharacter(char32_t c) {
    // A point becomes a middle dot; a minus sign passes through unchanged.
    if (c == U'.') return U'・';
    if (c >= U'0' && c <= U'9') return fullWidth(c);
    return c;
}

void printAt(double x, double y, char32_t c) { out::text({x, y}, pm::toUtf8({c})); }

}  // namespace

void gMoji_Tate(float X, float Y, const std::string& Text, float Value) {
    scaleOrOne();
    const PagePoint p = textToPage(X, Y);
    pm::Page* page = fw::PubObj;
    const double sizeBefore = page ? page->font().size : 0;
    if (page) {
        page->setFontName(pm::kPageFontVertical);
        page->setFontSize(kVerticalSize);
    }
    const double x = p.x - 3;
    double y = p.y;
    for (char32_t c : pm::codePoints(Text)) {
        // y moves before printing, so the first character is 2 mm up. For "H" and 20 the
        // characters sit at 2, 2 + 1 + 2.3 = 5.3 and 7.6.
        y -= kTextStep;
        printAt(x, y, fullWidth(c));
    }
    if (Value != 0) {
        y -= kValueGap;
        for (char32_t c : pm::codePoints(valueText(Value))) {
            y -= kValueStep;
            printAt(x, y, valueCharacter(c));
        }
    }
    if (page) {
        page->setFontSize(sizeBefore);
        // Unlike the size, the name is not restored from a saved value but set to kPageFont.
        page->setFontName(pm::kPageFont);
    }
    if (Value != 0) endTextStyle();
}

}  // namespace drawing
