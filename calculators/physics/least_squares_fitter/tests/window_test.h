/*
 * Drives the fitter's window through simulated typing, Enter keys and clicks, so that a test
 * passes through the same handlers as a user. Form1 is shown before each test, and the helpers
 * look its controls up by name and index. The window, the point table and the services are
 * globals, not members of the fixture.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "least_squares_fitter.h"
#include "pm/page.h"
#include "pm/user_input.h"
#include "svc/headless.h"
#include "svc/services.h"

// The window started headless, driven as a user drives it.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { least_squares_fitter::Form1.show(); }

    pm::Control& ctl(std::string_view name, int index = -1) {
        pm::Control* c = least_squares_fitter::Form1.find(name, index);
        EXPECT_NE(c, nullptr) << name << "(" << index << ")";
        return *c;
    }

    void enter(std::string_view name, int index, const std::string& text) {
        pm::Control& box = ctl(name, index);
        // Clears the old text so that only the typed characters are read when Enter arrives.
        box.setText("");
        pm::user::type(box, text);
        pm::user::key(box, pm::kKeyEnter);
    }
    void click(std::string_view name, int index = -1) { pm::user::click(ctl(name, index)); }

    // Captions, then each point as a user types it.
    void typePoints(const std::vector<std::pair<std::string, std::string>>& points) {
        enter("txtM", 1, "X");
        enter("txtM", 2, "Y");
        for (const auto& [x, y] : points) {
            // X goes in before Y, because Enter in the Y box completes the point.
            enter("txtInp_E", 1, x);
            enter("txtInp_E", 2, y);
        }
    }

    // The formula types on show.
    std::vector<int> shownTypes() {
        // Collected in ascending order, so tests can compare with a sorted list.
        std::vector<int> out;
        for (int t = 0; t <= 10; ++t)
            if (ctl("optTyp", t).visible()) out.push_back(t);
        return out;
    }

    // The cast holds only while the headless services are the ones installed.
    svc::HeadlessServices& services() { return static_cast<svc::HeadlessServices&>(svc::services()); }
    std::vector<std::string> prompts() {
        std::vector<std::string> out;
        for (const svc::ShownBox& b : services().boxes) out.push_back(b.prompt);
        return out;
    }
};
