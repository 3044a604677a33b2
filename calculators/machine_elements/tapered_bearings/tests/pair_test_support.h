#pragma once
#include <gtest/gtest.h>

#include <string>

#include "bearings/tapered_roller_catalog.h"
#include "fixture_page.h"
#include "fw/state.h"
#include "pm/page.h"
#include "svc/headless.h"

// A loaded catalog and a main window as the current page.
class PairFixture : public ::testing::Test {
protected:
    void SetUp() override {
        page.load();
        fw::PubObj = &page;
        fw::MainForm = &page;
        bearings::d_BeaT_Mkr();
    }

    // Every text drawn on the page, joined by new lines.
    std::string pageText() const {
        std::string all;
        for (const auto& p : page.displayList())
            if (p.kind == pm::Primitive::Kind::Text) all += p.text + "\n";
        return all;
    }
    static std::string trimmed(const std::string& t) {
        const auto a = t.find_first_not_of(' ');
        return a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(' ') - a + 1);
    }

    svc::ScopedHeadless services;
    pm::Page page{"Form1", fixture::designMainWindow};
};
