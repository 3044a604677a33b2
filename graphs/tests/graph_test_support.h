#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/kit_state.h"
#include "fixture_page.h"
#include "fw/state.h"
#include "graphs/axes_state.h"
#include "graphs/graph_pages.h"
#include "page_queries.h"
#include "pm/page.h"
#include "pm/text_metrics.h"
#include "svc/headless.h"
#include "svc/services.h"

// Graphs drawn on a page with the main-window control set, made current,
// and headless services (every module's state is fresh at a test's start).
class GraphTest : public ::testing::Test {
protected:
    void SetUp() override { fw::PubObj = &page; }

    std::vector<pm::Primitive> drawn(pm::Primitive::Kind kind, const pm::Page& on) const {
        return page_queries::drawn(on, kind);
    }
    std::vector<pm::Primitive> drawn(pm::Primitive::Kind kind) const { return drawn(kind, page); }

    // The texts drawn, in order.
    std::vector<std::string> texts(const pm::Page& on) const { return page_queries::texts(on); }
    std::vector<std::string> texts() const { return texts(page); }

    // The first text drawn with exactly this content, or null.
    const pm::Primitive* textNamed(const std::string& s, const pm::Page* on = nullptr) const {
        return page_queries::textNamed(on ? *on : page, s);
    }

    // Grid lines: vertical ones at x (rounded to 0.001 mm) or horizontal
    // ones at y, in the grid colour.
    std::vector<pm::Primitive> gridLines(bool vertical) const {
        std::vector<pm::Primitive> out;
        for (const auto& p : drawn(pm::Primitive::Kind::Line)) {
            if (p.colour != pm::rgb(0, 170, 170)) continue;
            if (vertical ? p.x1 == p.x2 && p.y1 != p.y2 : p.y1 == p.y2 && p.x1 != p.x2) out.push_back(p);
        }
        return out;
    }

    // The message boxes shown so far, as "title|prompt".
    std::vector<std::string> boxes() {
        std::vector<std::string> out;
        for (const auto& b : services->boxes) out.push_back(b.title + "|" + b.prompt);
        return out;
    }

    static double width9(const std::string& s) { return pm::textWidth(s, 9); }

    svc::ScopedHeadless services;
    pm::Page page{"GraphPage", fixture::designMainWindow};
};

// Two values the same to a micrometre.
#define EXPECT_MM(a, b) EXPECT_NEAR((a), (b), 0.0005)
