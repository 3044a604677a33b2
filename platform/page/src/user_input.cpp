#include "pm/user_input.h"

#include <algorithm>

#include "pm/text_metrics.h"

namespace pm::user {

namespace {

void applyKey(Control& box, int code) {
    int k = box.page().raiseKey(box.name(), box.index(), code);
    if (k == 0 || box.kind() != ControlKind::TextBox) return;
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
    Page& page = box.page();
    if (page.focus() != &box) page.setFocus(box);
    for (char32_t c : codePoints(text)) {
        if (c == '\n') c = kKeyEnter;
        applyKey(box, static_cast<int>(c));
    }
}

void key(Control& c, int code) {
    Page& page = c.page();
    if (Page::canFocus(c) && page.focus() != &c) page.setFocus(c);
    applyKey(c, code);
}

void click(Control& c) {
    Page& page = c.page();
    if (!c.enabled() || (c.kind() != ControlKind::Menu && !c.shown())) return;
    if (Page::canFocus(c) && page.focus() != &c) {
        page.setFocus(c);
        // A focus handler may have hidden or disabled what was clicked.
        if (!c.enabled() || !c.shown()) return;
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
    Page& page = bar.page();
    if (Page::canFocus(bar) && page.focus() != &bar) page.setFocus(bar);
    bar.setValue(value);
}

void scrollBy(Control& bar, bool large, int direction) {
    // Down the bar moves from Min toward Max, whichever of the two is larger.
    int step = large ? bar.largeChange() : bar.smallChange();
    int sign = bar.max() >= bar.min() ? 1 : -1;
    scrollTo(bar, bar.value() + sign * step * (direction >= 0 ? 1 : -1));
}

void close(Page& page) {
    if (page.handles(Event::Close, {}))
        page.raise(Event::Close);
    else
        page.unload();
}

void tab(Page& page) {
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
