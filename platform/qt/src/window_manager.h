#pragma once
// Gives each page of the program its window, created the first time the
// page is loaded or shown, and forwards the page's changes to it.
#include <map>
#include <memory>

#include "page_window.h"

namespace qtfront {

class WindowManager : public pm::PageObserver {
public:
    // Observes every page of the program (pm::Pages::all() at this point).
    WindowManager();
    ~WindowManager() override;
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    PageWindow* windowOf(pm::Page& page) const;

    void controlChanged(pm::Control& c) override;
    void controlsRebuilt(pm::Page& p) override;
    void drawingChanged(pm::Page& p) override;
    void pageShown(pm::Page& p) override;
    void pageHidden(pm::Page& p) override;
    void captionChanged(pm::Page& p) override;
    void focusChanged(pm::Page& p) override;

private:
    PageWindow& ensure(pm::Page& page);

    std::vector<pm::Page*> pages_;
    std::map<pm::Page*, std::unique_ptr<PageWindow>> windows_;
};

}  // namespace qtfront
