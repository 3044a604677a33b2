#pragma once
#include <string>
#include <string_view>
#include <vector>

// What a user sees of a saved page, read back from its text dump: the
// page's name, the visible controls a user can act on, and the message
// boxes shown so far. The explorer learns a window from this alone.
namespace explore {

struct SeenControl {
    std::string kind;  // "TextBox", "CommandButton", "OptionButton", "CheckBox", "VScrollBar", "Menu", ...
    std::string name;  // "txtInp"
    int index = -1;    // -1: not an array
    std::string text;
    std::string frame;  // the holding frame's id, empty on the page
    bool enabled = true;
    double width = 0, height = 0;  // mm (menus: 0)
};

struct PageView {
    std::string page;  // the dumped (active) page
    std::vector<SeenControl> controls;
    std::vector<std::string> boxTexts;  // every message box shown so far, in order
};

// Reads a dump (pm::dump with the replay's header and box lines). Lines it
// does not need are skipped; it never throws.
PageView readPageView(std::string_view dump);

// "txtInp(3)", or the bare name.
std::string controlRef(const SeenControl& c);

}  // namespace explore
