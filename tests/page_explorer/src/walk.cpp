/*
 * Writes the replay script lines for one round of random use of a page: clicks, typed values,
 * scrolling, saves and commands. walkRound sorts the controls into lists by what can be done with
 * them, then fills in the page and presses buttons, with a print command last. Its choices come
 * from the Rng passed in and earlier values from WalkMemory, so the same seed, view and memory
 * give the same lines. Adding, removing or reordering a draw changes what an existing seed
 * produces.
 */
#include "page_explorer/walk.h"

#include <algorithm>
#include <cstdlib>

namespace explore {

namespace {

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

bool usable(const SeenControl& c) { return c.enabled; }

// Spaces around the number are allowed, but nothing else may follow it: " 12 " passes, "12 mm"
// doesn't. An empty or blank box passes too.
bool numberOrEmpty(const std::string& text) {
    const auto b = text.find_first_not_of(' ');
    if (b == std::string::npos) return true;
    char* end = nullptr;
    std::strtod(text.c_str() + b, &end);
    return end != text.c_str() + b && text.find_first_not_of(' ', static_cast<std::size_t>(end - text.c_str())) ==
                                          std::string::npos;
}

// A box a user types a value into: not the focus sink, not a sliver, not
// the caption or unit box of an input row (txm, txd), not a heading
// (a box showing words before anything was typed).
bool typable(const SeenControl& c) {
    return c.kind == "TextBox" && usable(c) && c.name != "txtEsc" && !c.name.starts_with("txm") &&
           !c.name.starts_with("txd") && c.width >= 2 && c.height >= 2 && numberOrEmpty(c.text);
}

bool isSample(const SeenControl& c) { return c.kind == "Menu" && usable(c) && contains(c.text, "Sample"); }

bool isCalculate(const SeenControl& c) {
    return c.kind == "CommandButton" && usable(c) &&
           (contains(c.text, "計算") || contains(c.text, "実行") || contains(c.text, "選定") || contains(c.name, "Calc"));
}

bool isPrint(const SeenControl& c) { return usable(c) && contains(c.text, "印刷"); }

std::string typeLine(const std::string& page, const SeenControl& c, const std::string& text) {
    std::string clear;
    // Backspaces go ahead of the text to take away what the box held, or the new value would run
    // into the old.
    for (int i = 0; i < 24; ++i) clear += "{BS}";
    return "type " + page + " " + controlRef(c) + " " + clear + text + "{Enter}";
}

// About 8% of the values are long texts, and at most 15% of the rest vary the value kept under
// this key. That second draw comes before the lookup, so it is spent even when the key is new.
std::string valueFor(const std::string& key, Rng& rng, WalkMemory& memory) {
    std::string v;
    if (rng.chance(0.08))
        v = longText(rng);
    else if (rng.chance(0.15) && memory.typed.count(key))
        v = nearNumber(rng, memory.typed[key]);
    else
        v = edgeNumber(rng);
    // The next box of a range reads this one as its neighbour.
    memory.typed["last"] = v;
    memory.typed[key] = v;
    return v;
}

void command(std::vector<std::string>& out, const std::string& page, const SeenControl& c, Rng& rng) {
    // The answer has to be in the script before the click that may bring up a box. Saving at waits
    // is on for this click alone and switched off before the closing save.
    if (rng.chance(0.15)) out.push_back("answer Cancel");
    out.push_back("save-waits on");
    out.push_back("click " + page + " " + controlRef(c));
    out.push_back("save-waits off");
    out.push_back("save");
}

}  // namespace

bool avoidedCommand(const SeenControl& c) {
    return contains(c.text, "終了") || c.name == "cmdPause" || c.text == "Pause";
}

// Takes the first enabled match and returns one line without a newline, or an empty string when
// the page has none.
std::string longRunStop(const PageView& start) {
    for (const auto& c : start.controls)
        if (usable(c) && contains(c.text, "再入力"))
            return "after-waits " + std::to_string(kWaitsWatched) + " click " + start.page + " " + controlRef(c);
    return {};
}

std::vector<std::string> walkRound(const PageView& view, Rng& rng, WalkMemory& memory) {
    std::vector<std::string> out;
    const std::string& page = view.page;
    out.push_back("# on " + page);
    std::vector<SeenControl> samples, boxes, checks, bars, commands, calculate, print;
    std::map<std::string, std::vector<SeenControl>> optionGroups;
    // A control can land in several lists: a calculate button is normally among commands too and
    // may be pressed again later. Print controls are kept out of commands.
    for (const auto& c : view.controls) {
        if (isSample(c)) samples.push_back(c);
        if (typable(c)) boxes.push_back(c);
        if (!usable(c)) continue;
        if (c.kind == "CheckBox") checks.push_back(c);
        if (c.kind == "OptionButton") optionGroups[c.frame].push_back(c);
        if (c.kind == "VScrollBar") bars.push_back(c);
        if (isCalculate(c)) calculate.push_back(c);
        if (isPrint(c)) print.push_back(c);
        if ((c.kind == "CommandButton" || c.kind == "Menu") && !avoidedCommand(c) && !isPrint(c) && !c.text.empty())
            commands.push_back(c);
    }
    const bool sample = !samples.empty() && rng.chance(0.5);
    if (sample) out.push_back("click " + page + " " + controlRef(rng.pick(samples)));
    // Option buttons outside a frame share the empty key; the map's sorted order keeps the clicks
    // repeatable.
    for (const auto& [frame, group] : optionGroups)
        if (rng.chance(0.6)) out.push_back("click " + page + " " + controlRef(rng.pick(group)));
    for (const auto& c : checks)
        if (rng.chance(0.4)) out.push_back("click " + page + " " + controlRef(c));
    if (!boxes.empty() && rng.chance(0.2)) {
        // A list to the window's own limit: the boxes of one name typed
        // over and over (each Enter takes a row), past any limit a window has.
        const SeenControl& first = rng.pick(boxes);
        std::vector<SeenControl> group;
        for (const auto& c : boxes)
            if (c.name == first.name) group.push_back(c);
        // A list takes a row of a few boxes (X and Y) at a time.
        if (group.size() > 3) group = {first};
        // Gives 20 to 64 rows; with an X and Y pair that is up to 128 typed lines.
        const int rows = 20 + static_cast<int>(rng.below(45));
        for (int r = 0; r < rows; ++r)
            for (const auto& c : group)
                out.push_back(typeLine(page, c, rng.chance(0.7) ? edgeNumber(rng) : std::to_string(r + 1)));
        out.push_back("save");
    } else {
        std::vector<SeenControl> order = boxes;
        // Shuffled even when the next draw throws the order away, so the draws spent here depend
        // just on the number of boxes.
        for (std::size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[rng.below(i)]);
        // Boxes in the order a user meets them now and then, else shuffled.
        if (rng.chance(0.4)) order = boxes;
        for (const auto& c : order) {
            if (!rng.chance(sample ? 0.4 : 0.85)) continue;
            const std::string key = page + " " + controlRef(c);
            // A value varied from "last" isn't stored, so the next box still gets the last one
            // valueFor made as its neighbour.
            out.push_back(typeLine(page, c, rng.chance(0.2) && memory.typed.count("last")
                                                    ? nearNumber(rng, memory.typed["last"])
                                                    : valueFor(key, rng, memory)));
        }
    }
    for (const auto& c : bars) {
        if (!rng.chance(0.5)) continue;
        // The bound of the step loop is drawn again at each test, giving 1 to 6 steps with short
        // runs likelier than long ones.
        if (rng.chance(0.5))
            out.push_back("scroll " + page + " " + controlRef(c) + (rng.chance(0.5) ? " to -2000000000" : " to 2000000000"));
        else
            for (int i = 0; i < 1 + static_cast<int>(rng.below(6)); ++i)
                out.push_back("scroll " + page + " " + controlRef(c) + (rng.chance(0.5) ? " down large" : " up"));
    }
    out.push_back("save");
    if (!calculate.empty()) command(out, page, rng.pick(calculate), rng);
    const int more = static_cast<int>(rng.below(4));
    for (int i = 0; i < more && !commands.empty(); ++i) command(out, page, rng.pick(commands), rng);
    if (!print.empty() && rng.chance(0.5)) command(out, page, rng.pick(print), rng);
    return out;
}

// The prefix also matches save-waits on and off; comments, answers and clicks stay.
std::string withoutSaves(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        if (!l.starts_with("save")) out += l + "\n";
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

}  // namespace explore
