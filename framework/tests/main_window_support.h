#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "fixture_page.h"
#include "fw/state.h"
#include "fw/variant.h"
#include "pm/page.h"
#include "svc/headless.h"

// Tests on a page with the main-window control set, made current, and
// headless services (every module's state is fresh at a test's start).
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { fw::PubObj = &page; }

    pm::Control& ctl(const char* name, int index = -1) {
        pm::Control* c = page.find(name, index);
        EXPECT_NE(c, nullptr) << name << "(" << index << ")";
        return *c;
    }

    std::vector<pm::Primitive> drawn(pm::Primitive::Kind kind) const {
        std::vector<pm::Primitive> out;
        for (const auto& p : page.displayList())
            if (p.kind == kind) out.push_back(p);
        return out;
    }

    svc::ScopedHeadless services;
    pm::Page page{"TestPage", fixture::designMainWindow};
};
