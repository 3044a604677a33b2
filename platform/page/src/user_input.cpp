#include "pm/user_input.h"

#include <algorithm>
#include <limits>

#include "pm/text_metrics.h"

namespace pm::user {

namespace {

// What a user can reach with the mouse or the keyboard: shown and enabled.
bool reachable(const Control& c) { return c.enabled() && c.shown(); }

void applyKey(Control& box, int code) {
    int k = box.page().raiseKey(box.name(), box.index(), code);
    // The handler may have unloaded the box's page.
    if (k == 0 || box.retired() || box.kind() != ControlKind::TextBox) return;
    if (k == kKeyBackspace) {
        auto cps = codePoints(box.text());
        if (!cps.empty()) {
            cps.pop_back();
            box.setText(toUtf8(cps));
        }
        return;
    }
    if (k < 32) return;  // Enter and other control keys leave the text alone
    box.setText(box.text() + toUtf8({static_cast<char32_t>(k)}));
}

}  // namespace

void type(Control& box, std::string_view text) {
    EventScope scope;  // the control stays readable whatever its handlers unload
    // Keys reach only a box that can hold the focus; a handler that hides or
    // disables it stops the rest.
    if (box.kind() != ControlKind::TextBox) return;
    Page& page = box.page();
    if (!Page::canFocus(box)) return;
    if (page.focus() != &box) page.setFocus(box);
    for (char32_t c : codePoints(text)) {
        if (!Page::canFocus(box)) return;
        if (c == '\n') c = kKeyEnter;
        applyKey(box, static_cast<int>(c));
    }
}

void key(Control& c, int code) {
    EventScope scope;  // the control stays readable whatever its handlers unload
    if (!Page::canFocus(c)) return;
    // A focused button is pressed by Enter or the space bar, an option or a
    // check box by the space bar.
    const bool button = c.kind() == ControlKind::CommandButton;
    const bool mark = c.kind() == ControlKind::OptionButton || c.kind() == ControlKind::CheckBox;
    if ((button && (code == kKeyEnter || code == ' ')) || (mark && code == ' ')) {
        click(c);
        return;
    }
    Page& page = c.page();
    if (page.focus() != &c) {
        page.setFocus(c);
        if (!Page::canFocus(c)) return;
    }
    applyKey(c, code);
}

void click(Control& c) {
    EventScope scope;  // the control stays readable whatever its handlers unload
    Page& page = c.page();
    // Timers and line shapes take no clicks.
    if (c.kind() == ControlKind::Timer || c.kind() == ControlKind::Line || !reachable(c)) return;
    if (Page::canFocus(c) && page.focus() != &c) {
        page.setFocus(c);
        // A focus handler may have hidden or disabled what was clicked.
        if (!reachable(c)) return;
    }
    switch (c.kind()) {
        case ControlKind::OptionButton:
            if (c.value())
                page.raise(Event::Click, c.name(), c.index());
            else
                c.setValue(1);
            break;
        case ControlKind::CheckBox: c.setValue(c.value() ? 0 : 1); break;
        case ControlKind::VScrollBar: break;
        default: page.raise(Event::Click, c.name(), c.index()); break;
    }
}

void scrollTo(Control& bar, int value) {
    EventScope scope;  // the control stays readable whatever its handlers unload
    if (bar.kind() != ControlKind::VScrollBar || !reachable(bar)) return;
    Page& page = bar.page();
    if (page.focus() != &bar) {
        page.setFocus(bar);
        if (!reachable(bar)) return;
    }
    bar.setValue(value);
}

void scrollBy(Control& bar, bool large, int direction) {
    // Down the bar moves from Min toward Max, whichever of the two is larger.
    long long step = large ? bar.largeChange() : bar.smallChange();
    long long sign = bar.max() >= bar.min() ? 1 : -1;
    long long target = bar.value() + sign * step * (direction >= 0 ? 1 : -1);
    // Past either end of int the value is clamped to the bar's range anyway.
    target = std::clamp<long long>(target, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    scrollTo(bar, static_cast<int>(target));
}

void close(Page& page) {
    EventScope scope;
    // A page that is not loaded has no window to close.
    if (!page.loaded()) return;
    if (page.handles(Event::Close, {}))
        page.raise(Event::Close);
    else
        page.unload();
}

void tab(Page& page) {
    EventScope scope;
    std::vector<Control*> order;
    for (auto& c : page.controls())
        if (Page::canFocus(*c)) order.push_back(c.get());
    if (order.empty()) return;
    std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    auto it = std::find(order.begin(), order.end(), page.focus());
    Control* next = (it == order.end() || it + 1 == order.end()) ? order.front() : *(it + 1);
    page.setFocus(*next);
}

}  // namespace pm::user
