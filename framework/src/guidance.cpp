/*
 * Finds the guide text for a step of the program and shows it in the lblSousa labels. showGuide
 * looks the key up in a table of entries, lets the entry fill the lines, and writes them to labels
 * 1 to 6, with label 0 as the heading. An entry may also fill Ref_Txt, which Ref_Show then
 * displays. The helpers at the end keep long lines off each other and inside the frame line.
 */
#include "fw/guidance.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/form.h"
#include "fw/state.h"
#include "pm/page.h"
#include "svc/services.h"
#include "string_pieces.h"

namespace fw {
namespace {

constexpr int kGuideLines = 6;

// The casts matter: tolower is undefined for the negative char values that bytes of Japanese text
// can have.
bool sameLetter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

bool matches(const GuideEntry& entry, const std::string& key) {
    // The length is settled first, since std::equal below reads as many characters of the key as
    // the entry has.
    if (entry.prefix ? key.size() < entry.key.size() : key.size() != entry.key.size()) return false;
    const auto end = entry.key.end();
    return entry.anyCase ? std::equal(entry.key.begin(), end, key.begin(), sameLetter)
                         : std::equal(entry.key.begin(), end, key.begin());
}

using pieces::blank;

void focusToEsc() {
    if (pm::Control* esc = Ctl(names::txtEsc)) esc->page().setFocus(*esc);
}

}  // namespace

// The returned function owns its lines. Lines after the sixth are dropped.
std::function<void(const std::string&, GuideLines&)> fixedLines(std::vector<std::string> lines) {
    return [lines = std::move(lines)](const std::string&, GuideLines& g) {
        const int n = std::min(static_cast<int>(lines.size()), kGuideLines);
        for (int i = 1; i <= n; ++i) g(i) = lines[static_cast<std::size_t>(i - 1)];
    };
}

GuideEntry toCalculateGuide(std::string_view key) {
    return {.key = key, .focusToEsc = true, .lines = fixedLines({std::string(kToCalculateLine)})};
}

GuideEntry toMenuGuide(std::string_view key) {
    return {.key = key, .focusToEsc = true, .lines = fixedLines({std::string(kToMenuLine)})};
}

// The first matching entry wins, so an exact key has to stand before a prefix that also covers it.
// An unknown key gets a message and false, and the labels keep their old text.
bool showGuide(const GuideTable& table, const std::string& key) {
    // Cleared before the entry runs, so that Ref_Show sees only what this guide puts in.
    for (int i = Ref_Txt.lower(); i <= Ref_Txt.upper(); ++i) Ref_Txt(i).clear();
    const auto entry =
        std::find_if(table.entries.begin(), table.entries.end(), [&](const GuideEntry& e) { return matches(e, key); });
    if (entry == table.entries.end()) {
        if (table.unknownFocusToEsc) focusToEsc();
        svc::services().msgBox(key + " の 文字が ない", svc::kCritical, table.title);
        return false;
    }
    // Moving the focus can run Inp_LostFocus, which empties labels 3 to 6, so it comes before the
    // lines are written.
    if (entry->focusToEsc) focusToEsc();
    GuideLines g;
    if (entry->lines) entry->lines(key, g);
    if (pm::Control* head = Ctl(names::lblSousa, 0)) head->setVisible(true);
    // Upwards from 1, because keepGuideInsidePage places the later labels by the text and
    // visibility of label 1.
    for (int i = 1; i <= kGuideLines; ++i) {
        pm::Control* label = Ctl(names::lblSousa, i);
        if (!label) continue;
        label->setText(g(i));
        keepGuideInsidePage(*label);
        label->setVisible(!blank(g(i)));
    }
    Ref_Show();
    return true;
}

void keepHintClearOfFirstLine(pm::Page& page, double designLeft) {
    constexpr double kGap = 1;
    pm::Control* first = page.find(names::lblSousa, 1);
    pm::Control* hint = page.find(names::lblSousa, 3);
    if (!first || !hint) return;
    // With the first line at 15 and 80 wide the reach is 96, so a hint designed for 88 moves to
    // 96; a hidden first line lets it return to 88.
    const double reach = first->visible() ? first->left() + first->width() + kGap : 0;
    hint->setLeft(std::max(designLeft, reach));
}

namespace {

// The text broken into two lines at the blank nearest its middle; as it
// was when it has no blank inside.
std::string brokenInTwo(const std::string& text) {
    // Starting at 1 and stopping before the last character keeps both halves from being empty. Of
    // two equally near blanks the first is kept: "aa bbb c" has its middle at 4 and blanks at 2
    // and 6, and breaks after "aa".
    const std::size_t middle = text.size() / 2;
    std::size_t best = std::string::npos;
    for (std::size_t i = text.find(' ', 1); i != std::string::npos && i + 1 < text.size(); i = text.find(' ', i + 1))
        if (best == std::string::npos || (i > middle ? i - middle : middle - i) < (best > middle ? best - middle : middle - best))
            best = i;
    if (best == std::string::npos) return text;
    return text.substr(0, best) + "\r" + text.substr(best + 1);
}

}  // namespace

// Tries the mildest remedy first: a label that fits is left alone, one too wide for the room is
// broken in two, and only then is it moved left. It stops at leftmost, so an overlong text may
// still pass the frame line.
void keepGuideInsidePage(pm::Control& label) {
    constexpr double kGap = 1, kPageLeft = 1;
    // The first guide line on the same row stays clear of it.
    double leftmost = kPageLeft;
    if (label.index() != 1)
        if (const pm::Control* first = label.page().find(names::lblSousa, 1);
            first && first->visible() && !first->text().empty() && first->top() == label.top() &&
            first->left() < label.left())
            leftmost = first->left() + first->width() + kGap;
    // A function rather than a value, since breaking the text can change the label's width.
    const auto limit = [&] { return kFrameLineX - kGap - label.width(); };
    if (label.left() <= limit()) return;
    if (limit() < leftmost && label.text().find('\r') == std::string::npos) label.setText(brokenInTwo(label.text()));
    if (label.left() > limit()) label.setLeft(std::max(leftmost, limit()));
}

pm::Control& addHintTimer(pm::Page& page, int intervalMs, bool enabled) {
    pm::Control& timer = page.add(pm::ControlKind::Timer, names::Timer1);
    timer.setInterval(intervalMs);
    timer.setEnabled(enabled);
    timer.setIdleTicksSkippable(true);
    return timer;
}

}  // namespace fw
