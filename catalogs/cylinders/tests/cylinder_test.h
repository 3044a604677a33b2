#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cylinders/cylinder_catalog.h"
#include "cylinders/cylinder_state.h"
#include "drawing/kit_state.h"
#include "fixture_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/page.h"
#include "resets/registry.h"
#include "svc/headless.h"

// Cylinder tests run on a main-window page (PubObj) with headless services
// and the catalog loaded (every module's state is fresh at a test's start),
// set up as the viewer sets it: type 1, bore 80, stroke 150, one cylinder
// at 140 kgf/cm^2, knuckle spans 530 and 600, scale 1/4.

class CylinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        cylinders::d_Cyl();
        page.load();
        page.setFontSize(10);
        fw::PubObj = &page;
        drawing::Ko = 4;
        cylinders::Kc = 1;
        cylinders::Dc = 80;
        cylinders::Sc = 150;
        cylinders::N_Cyl = 1;
        cylinders::P_Cyl = 140;
        cylinders::L_kn_T = 530;
        cylinders::L_kn_B = 600;
    }
    // A second start within one test (a table of cases): every module's
    // state reset as between tests, this test's services kept.
    void restart() {
        resets::runAll();
        svc::install(&*services);
        SetUp();
    }

    // The texts of the boxes shown so far.
    std::vector<std::string> prompts() {
        std::vector<std::string> out;
        for (const auto& b : services->boxes) out.push_back(b.prompt);
        return out;
    }
    const std::vector<pm::Primitive>& drawn() const { return page.displayList(); }
    bool textDrawn(const std::string& text) const { return page_queries::hasText(page, text); }

    svc::ScopedHeadless services;
    pm::Page page{"CylinderPage", fixture::designMainWindow};
};
