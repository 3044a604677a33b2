#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pm {
class Control;
class Page;
}

// The guide lines of a main window (its Sousa): for each step of the input
// the window writes up to six lines into lblSousa(1..6). Each window keeps
// its own table of keys; writing the lines, showing the non-blank ones and
// refusing an unknown key is shared.
namespace fw {

// Lines 1..6 of one guide, g(1) to g(6); blank lines are not shown.
class GuideLines {
public:
    std::string& operator()(int i) { return lines_.at(static_cast<std::size_t>(i - 1)); }
    const std::string& operator()(int i) const { return lines_.at(static_cast<std::size_t>(i - 1)); }

private:
    std::array<std::string, 6> lines_{};
};

// One key of a window's guide table.
struct GuideEntry {
    std::string_view key;
    // The key only has to start with it ("txtInp" & row).
    bool prefix = false;
    // Letters compare in either case (a window whose texts compare as text).
    bool anyCase = false;
    // The focus goes to txtEsc before the lines are written.
    bool focusToEsc = false;
    // Fills the lines, at call time (they may show values); receives the
    // whole key, so a prefix entry can read its row number. None: all blank.
    std::function<void(const std::string& key, GuideLines& g)> lines{};
};

// A window's guide: its keys, tried in order, and what an unknown key does.
struct GuideTable {
    std::vector<GuideEntry> entries;
    // Title of the message for an unknown key, e.g. "Private Sub Sousa".
    std::string title;
    // An unknown key moves the focus to txtEsc before its message.
    bool unknownFocusToEsc = true;
};

// A guide entry whose lines are fixed texts: lines(1) = first, ...
std::function<void(const std::string&, GuideLines&)> fixedLines(std::vector<std::string> lines);

// The closing lines most windows show: after the last input row, and after
// a result.
inline constexpr std::string_view kToCalculateLine = "変更がなければ 計算 を ｸﾘｯｸして下さい";
inline constexpr std::string_view kToMenuLine = "変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい";

// Guide entries of those lines alone, the focus in txtEsc first.
GuideEntry toCalculateGuide(std::string_view key = "End_Inp");
GuideEntry toMenuGuide(std::string_view key = "End");

// The shared guide routine on PubObj: empties Ref_Txt(1..10), finds the
// key's entry, moves the focus to txtEsc when the entry asks, builds its
// lines, shows lblSousa(0), gives lblSousa(1..6) their lines (each shown only
// when not blank after trimming) and calls Ref_Show. An unknown key shows
// key & " の 文字が ない" (critical, the table's title) and leaves the
// guide labels as they were. Returns whether the key was known.
bool showGuide(const GuideTable& table, const std::string& key);

// Puts guide line 3 of `page` (the default-value hint, designed at
// designLeft on line 1's row) at designLeft, or 1 mm right of a shown
// first line that reaches that far.
void keepHintClearOfFirstLine(pm::Page& page, double designLeft);

// Keeps a guide label inside the page area: one that would run across the
// frame line moves left until it ends 1 mm before it (never left of the
// page's edge). Its left stays where it is when it fits.
void keepGuideInsidePage(pm::Control& label);

// Adds the window's hint timer Timer1 (interval in ms, running or not),
// whose ticks the window wires to Sousa_Hide_5 or Sousa_Hide_7 and nothing
// else. Hiding hints already hidden changes nothing, so it declares its
// idle ticks skippable (pm::Control::idleTicksSkippable); a timer with any
// other job is added as a plain timer, every tick delivered.
pm::Control& addHintTimer(pm::Page& page, int intervalMs, bool enabled);

}  // namespace fw
