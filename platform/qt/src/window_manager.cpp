#include "window_manager.h"

#include <algorithm>

namespace qtfront {

WindowManager::WindowManager() : pages_(pm::Pages::all()) {
    for (pm::Page* p : pages_) p->addObserver(this);
}

WindowManager::~WindowManager() {
    for (pm::Page* p : pages_)
        if (std::find(pm::Pages::all().begin(), pm::Pages::all().end(), p) != pm::Pages::all().end())
            p->removeObserver(this);
    windows_.clear();
}

PageWindow* WindowManager::windowOf(pm::Page& page) const {
    auto it = windows_.find(&page);
    return it == windows_.end() ? nullptr : it->second.get();
}

// The window is made inside the page's notification, so it does not
// register itself (that would change the list being notified) and gets
// everything through this manager.
PageWindow& WindowManager::ensure(pm::Page& page) {
    auto& w = windows_[&page];
    if (!w) w = std::make_unique<PageWindow>(page, false);
    return *w;
}

void WindowManager::controlChanged(pm::Control& c) {
    if (PageWindow* w = windowOf(c.page())) w->controlChanged(c);
}

void WindowManager::controlsRebuilt(pm::Page& p) {
    if (PageWindow* w = windowOf(p))
        w->controlsRebuilt(p);
    else if (p.loaded())
        ensure(p);  // built from the page as it stands (timers run while loaded)
}

void WindowManager::drawingChanged(pm::Page& p) {
    if (PageWindow* w = windowOf(p)) w->drawingChanged(p);
}

void WindowManager::pageShown(pm::Page& p) {
    if (PageWindow* w = windowOf(p))
        w->pageShown(p);
    else
        ensure(p);  // a new window shows itself for a visible page
}

void WindowManager::pageHidden(pm::Page& p) {
    if (PageWindow* w = windowOf(p)) w->pageHidden(p);
}

void WindowManager::captionChanged(pm::Page& p) {
    if (PageWindow* w = windowOf(p)) w->captionChanged(p);
}

void WindowManager::focusChanged(pm::Page& p) {
    if (PageWindow* w = windowOf(p)) w->focusChanged(p);
}

}  // namespace qtfront
