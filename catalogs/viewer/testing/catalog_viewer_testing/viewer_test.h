#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_queries.h"
#include "pm/page.h"
#include "svc/headless.h"

// What the viewer programs' tests share: a viewer window run headlessly,
// its menu chosen at the waits between pages, and what its pages show.
namespace catalog_viewer::testing {

// The page mark (" 2/4") drawn on a page, or "" when it has none.
std::string pageMarkOn(const pm::Page& page);
using page_queries::hasText;
using page_queries::texts;

// A viewer window on headless services of its own (every module's state,
// pages included, is fresh at a test's start).
class ViewerTest : public ::testing::Test {
protected:
    // Clicks menu entry mnu_Form1(index) of a viewer window.
    void chooseMenu(pm::Page& form, int index);

    // Shows a viewer window, noting the page mark, the clock and whether the
    // next-page note stands at every wait, and choosing the menu entries
    // given at those waits (counted from this start).
    struct Choice {
        long atWait;
        int entry;
    };
    void start(pm::Page& form, std::vector<Choice> choices = {});

    svc::ScopedHeadless services;
    std::vector<std::string> marks;
    std::vector<double> clock;
    std::vector<bool> notes;
};

}  // namespace catalog_viewer::testing
