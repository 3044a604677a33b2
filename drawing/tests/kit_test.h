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

    std::vector<pm::Primitive> drawn(Kind kind) const {
        std::vector<pm::Primitive> out;
        for (const auto& p : page.displayList())
            if (p.kind == kind) out.push_back(p);
        return out;
    }

    // Lines between the two points (either way round), within tol mm.
    int linesBetween(double x1, double y1, double x2, double y2, double tol = 1e-3) const {
        int n = 0;
        auto near = [&](double a, double b) { return std::fabs(a - b) <= tol; };
        for (const auto& p : drawn(Kind::Line)) {
            const bool forward = near(p.x1, x1) && near(p.y1, y1) && near(p.x2, x2) && near(p.y2, y2);
            const bool backward = near(p.x1, x2) && near(p.y1, y2) && near(p.x2, x1) && near(p.y2, y1);
            if (forward || backward) ++n;
        }
        return n;
    }

    std::string textsJoined() const {
        std::string s;
        for (const auto& p : drawn(Kind::Text)) s += p.text;
        return s;
    }

    void clear() { page.cls(); }

    svc::ScopedHeadless services;
    pm::Page page{"KitPage", fixture::designMainWindow};
};

inline constexpr double kDeg = 0.017453292519943;
