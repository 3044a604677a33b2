#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "pm/page.h"
#include "pm/user_input.h"
#include "svc/headless.h"

// A program's window started headless before each test and driven as a user
// drives it: controls looked up by name, texts typed and entered, buttons,
// options and menu entries clicked, and the boxes and guidance it showed.
// A test fixture derives from it and names its window.
class WindowFixture : public ::testing::Test {
protected:
    explicit WindowFixture(pm::Page& window) : window_(window) {}

    void SetUp() override { window_.show(); }

    static pm::Control& ctl(pm::Page& page, std::string_view name, int index = -1) {
        pm::Control* c = page.find(name, index);
        EXPECT_NE(c, nullptr) << name << "(" << index << ")";
        return *c;
    }
    pm::Control& ctl(std::string_view name, int index = -1) { return ctl(window_, name, index); }
    pm::Control* focus() { return window_.focus(); }

    // Types a text over what a box holds and presses Enter.
    void enter(std::string_view name, int index, const std::string& text) {
        pm::Control& box = ctl(name, index);
        box.setText("");
        pm::user::type(box, text);
        pm::user::key(box, pm::kKeyEnter);
    }
    // Input row i (txtInp(i)).
    void row(int i, const std::string& text) { enter("txtInp", i, text); }
    // The rows from 1 in order; an empty text takes the row's default.
    void rows(const std::vector<std::string>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) row(static_cast<int>(i) + 1, texts[i]);
    }

    static void click(pm::Page& page, std::string_view name, int index = -1) {
        pm::user::click(ctl(page, name, index));
    }
    void click(std::string_view name, int index = -1) { click(window_, name, index); }
    // Entry n of the window's menu (mnu_ and the window's name).
    void menu(int n) { click("mnu_" + window_.name(), n); }

    static svc::HeadlessServices& services() { return static_cast<svc::HeadlessServices&>(svc::services()); }
    // The prompts of the message boxes shown, in order.
    static std::vector<std::string> prompts() {
        std::vector<std::string> out;
        for (const svc::ShownBox& b : services().boxes) out.push_back(b.prompt);
        return out;
    }
    // The shown guidance lines first..last (lblSousa), "" for a hidden one.
    std::vector<std::string> guidance(int first = 1, int last = 6) {
        std::vector<std::string> out;
        for (int i = first; i <= last; ++i) {
            pm::Control& l = ctl("lblSousa", i);
            out.push_back(l.visible() ? l.text() : "");
        }
        return out;
    }

private:
    pm::Page& window_;
};
