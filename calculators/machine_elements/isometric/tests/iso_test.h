#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/kit_state.h"
#include "drawing/line_type.h"
#include "fixture_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/page.h"
#include "svc/headless.h"

// Isometric tests draw on a main-window page at scale 1 with the model
// origin at page (0, 184) unless a test places it; headless services record
// the message boxes.
class IsoTest : public ::testing::Test {
protected:
    using Kind = pm::Primitive::Kind;

    void SetUp() override {
        page.load();
        fw::PubObj = &page;
        drawing::Ko = 1, drawing::Xoo = 0, drawing::Yoo = 0, drawing::Aoo = 0;
        drawing::gPen_Reset();
    }

    const std::vector<pm::Primitive>& all() const { return page.displayList(); }
    std::vector<pm::Primitive> drawn(Kind kind) const { return page_queries::drawn(page, kind); }
    void clear() { page.cls(); }

    // Page point of a model point (Xoo, Yoo page mm), with either cos 30.
    static pm::Point2 at(double x, double y, double z, double c30 = 0.866) {
        const double k = drawing::Ko == 0 ? 1 : drawing::Ko;
        return {drawing::Xoo + (x - y) * c30 / k, 184 - drawing::Yoo - ((x + y) / 2 + z) / k};
    }
    int linesBetween(pm::Point2 a, pm::Point2 b, double tol = 1e-3) const {
        return static_cast<int>(page_queries::linesBetween(page, a.x, a.y, b.x, b.y, tol).size());
    }
    // Bounds of every line drawn.
    struct Bounds {
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    };
    Bounds lineBounds() const {
        Bounds b;
        for (const auto& p : drawn(Kind::Line))
            for (auto [x, y] : {std::pair{p.x1, p.y1}, std::pair{p.x2, p.y2}}) {
                b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
                b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
            }
        return b;
    }

    svc::ScopedHeadless services;
    pm::Page page{"IsoPage", fixture::designMainWindow};
};
