#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cylinders/cylinder_catalog.h"
#include "cylinders/cylinder_state.h"
#include "drawing/kit_state.h"
#include "fixture_page.h"
#include "fw/preferred_numbers.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pins/pin_sizing.h"
#include "pm/page.h"
#include "svc/headless.h"

// Cylinder tests run on a main-window page (PubObj) with fresh framework,
// kit and module state, headless services and the catalog loaded, set up as
// the viewer sets it: type 1, bore 80, stroke 150, one cylinder at 140
// kgf/cm^2, knuckle spans 530 and 600, scale 1/4.
class CylinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        fw::resetState();
        fw::resetTables();
        fw::resetPrintTable();
        fw::resetPreferredNumbers();
        drawing::resetKit();
        pins::resetPins();
        cylinders::resetCylinderModule();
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
    void TearDown() override {
        page.unload();
        cylinders::resetCylinderModule();
        drawing::resetKit();
        fw::resetState();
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
