/*
 * Test fixture that shows the form before a test runs, looks its controls up by name and index,
 * and drives them with typed text, keys and clicks through pm::user. Results are read back from
 * the controls' text and visibility, and from the message boxes that the headless services
 * collected.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "multi_series_fitter.h"
#include "pm/page.h"
#include "pm/user_input.h"
#include "svc/headless.h"
#include "svc/services.h"

// The window started headless and driven as a user drives it.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { multi_series_fitter::Form1.show(); }

    pm::Control& ctl(std::string_view name, int index = -1) {
        pm::Control* c = multi_series_fitter::Form1.find(name, index);
        EXPECT_NE(c, nullptr) << name << "(" << index << ")";
        return *c;
    }
    // Types a text over what a box holds and presses Enter.
    void enter(std::string_view name, int index, const std::string& text) {
        pm::Control& box = ctl(name, index);
        // Emptied first, so that the typed characters replace the old text instead of joining it.
        box.setText("");
        pm::user::type(box, text);
        pm::user::key(box, pm::kKeyEnter);
    }
    void captions() {
        enter("txtM", 1, "回転速度");
        enter("txtM", 2, "歯数 =");
        enter("txtM", 3, "14");
        enter("txtM", 4, " の時の 動力");
    }
    void pair(const std::string& x, const std::string& y) {
        enter("txtInp_E", 1, x);
        enter("txtInp_E", 2, y);
    }
    void click(std::string_view name, int index = -1) { pm::user::click(ctl(name, index)); }
    void menu(int n) { click("mnu_Form1", n); }

    // The cast is unchecked: the headless services must be the installed ones before a test calls
    // this.
    svc::HeadlessServices& services() { return static_cast<svc::HeadlessServices&>(svc::services()); }
    std::vector<std::string> titles() {
        std::vector<std::string> out;
        for (const svc::ShownBox& b : services().boxes) out.push_back(b.title);
        return out;
    }
    // Indexes of the shown formula-type buttons.
    std::vector<int> offeredTypes() {
        // Buttons 0 to 10 must exist even when hidden, since ctl() records a test failure for one
        // it cannot find.
        std::vector<int> out;
        for (int t = 0; t <= 10; ++t)
            if (ctl("optTyp", t).visible()) out.push_back(t);
        return out;
    }
    std::string listX(int i) { return ctl("txtINPx", i).text(); }
    std::string listY(int i) { return ctl("txtINPy", i).text(); }
};
