#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "fixture_page.h"
#include "fw/state.h"
#include "fw/variant.h"
#include "page_queries.h"
#include "pm/page.h"
#include "svc/headless.h"

// Tests on a page with the main-window control set, made current, with
// fresh framework state and headless services.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        fw::resetState();
        fixture::Form1.unload();
        fw::PubObj = &page;
    }
    void TearDown() override {
        fixture::Form1.unload();
        page.unload();
        fw::resetState();
    }

    pm::Control& ctl(std::string_view name, int index = -1) {
        pm::Control* c = page.find(name, index);
        EXPECT_NE(c, nullptr) << name << "(" << index << ")";
        return *c;
    }

    std::vector<pm::Primitive> drawn(pm::Primitive::Kind kind) const { return page_queries::drawn(page, kind); }

    svc::ScopedHeadless services;
    pm::Page page{"TestPage", fixture::designMainWindow};
};
