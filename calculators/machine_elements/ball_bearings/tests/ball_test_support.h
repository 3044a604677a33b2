#pragma once
#include <gtest/gtest.h>

#include <string>

#include "catalogs/ball_bearings.h"
#include "fixture_page.h"
#include "fw/state.h"
#include "pm/page.h"
#include "svc/headless.h"

// A loaded ball-bearing catalog and a main window as the current page.
class BallFixture : public ::testing::Test {
protected:
    void SetUp() override {
        page.load();
        fw::PubObj = &page;
        fw::MainForm = &page;
        catalogs::d_BeaBa();
    }

    // Every text drawn on the page, joined by new lines.
    std::string pageText() const {
        std::string all;
        for (const auto& p : page.displayList())
            if (p.kind == pm::Primitive::Kind::Text) all += p.text + "\n";
        return all;
    }

    // The row of a designation in its series table (0 when none).
    static int rowOf(int series, int No) {
        const catalogs::CatalogTable& t = *catalogs::ballBearingSeries(series);
        for (int i = 1; i <= catalogs::itemCount(t); ++i)
            if (t(i, 1) == static_cast<float>(No)) return i;
        return 0;
    }

    svc::ScopedHeadless services;
    pm::Page page{"Form1", fixture::designMainWindow};
};
