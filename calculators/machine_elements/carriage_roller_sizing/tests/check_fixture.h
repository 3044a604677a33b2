#pragma once
#include <gtest/gtest.h>

#include "catalogs/ball_bearings.h"
#include "fixture_page.h"
#include "fw/state.h"
#include "pm/page.h"
#include "svc/headless.h"

// A loaded ball-bearing catalog and a plain main window as the current page.
class CheckFixture : public ::testing::Test {
protected:
    void SetUp() override {
        page.load();
        fw::PubObj = &page;
        fw::MainForm = &page;
        catalogs::d_BeaBa();
    }

    static svc::HeadlessServices& headless() { return static_cast<svc::HeadlessServices&>(svc::services()); }

    svc::ScopedHeadless services;
    pm::Page page{"Form1", fixture::designMainWindow};
};
