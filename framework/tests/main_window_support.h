#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "fixture_page.h"
#include "fw/state.h"
#include "fw/variant.h"
#include "page_queries.h"
#include "pm/page.h"
#include "svc/headless.h"

// Layouts are checked to well within a hundredth of a millimetre.
inline constexpr double kMm = 1e-3;
// A character's width at 10 points (mm).
inline constexpr float M10 = 1.77f;

// Tests on a page with the main-window control set, made current, and
// headless services (every module's state is fresh at a test's start).
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { fw::PubObj = &page; }

    pm::Control& ctl(std::string_view name, int index = -1) {
        pm::Control* c = page.find(name, index);
        EXPECT_NE(c, nullptr) << name << "(" << index << ")";
        return *c;
    }

    std::vector<pm::Primitive> drawn(pm::Primitive::Kind kind) const { return page_queries::drawn(page, kind); }

    svc::ScopedHeadless services;
    pm::Page page{"TestPage", fixture::designMainWindow};
};
