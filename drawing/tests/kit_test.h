#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/kit.h"
#include "fixture_page.h"
#include "fw/geometry.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/page.h"
#include "svc/headless.h"

// Kit tests draw on a main-window page (PubObj) at page font size 10, with
// headless services (every module's state is fresh at a test's start); they
// compare the display list.
class KitTest : public ::testing::Test {
protected:
    using Kind = pm::Primitive::Kind;

    void SetUp() override {
        page.load();
        page.setFontSize(10);
        fw::PubObj = &page;
    }

    const std::vector<pm::Primitive>& all() const { return page.displayList(); }

    std::vector<pm::Primitive> drawn(Kind kind) const { return page_queries::drawn(page, kind); }

    // Lines between the two points (either way round), within tol mm.
    int linesBetween(double x1, double y1, double x2, double y2, double tol = 1e-3) const {
        return static_cast<int>(page_queries::linesBetween(page, x1, y1, x2, y2, tol).size());
    }

    std::string textsJoined() const { return page_queries::textsJoined(page); }

    void clear() { page.cls(); }

    svc::ScopedHeadless services;
    pm::Page page{"KitPage", fixture::designMainWindow};
};

inline constexpr double kDeg = 0.017453292519943;
