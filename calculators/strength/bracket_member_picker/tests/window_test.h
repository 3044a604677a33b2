#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "bracket_member_picker.h"
#include "pm/page.h"
#include "pm/user_input.h"
#include "svc/headless.h"

// The window started headless, driven as a user drives it.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { bracket_member_picker::Form1.show(); }

    pm::Control& ctl(std::string_view name, int index = -1) {
        pm::Control* c = bracket_member_picker::Form1.find(name, index);
        EXPECT_NE(c, nullptr) << name << "(" << index << ")";
        return *c;
    }
    pm::Control* focus() { return bracket_member_picker::Form1.focus(); }

    // Types a text over what a box holds and presses Enter.
    void enter(std::string_view name, int index, const std::string& text) {
        pm::Control& box = ctl(name, index);
        box.setText("");
        pm::user::type(box, text);
        pm::user::key(box, pm::kKeyEnter);
    }
    void row(int i, const std::string& text) { enter("txtInp", i, text); }
    // The rows in order; an empty text takes the row's default.
    void rows(const std::vector<std::string>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) row(static_cast<int>(i) + 1, texts[i]);
    }
    void click(std::string_view name, int index = -1) { pm::user::click(ctl(name, index)); }
    void menu(int n) { click("mnu_Form1", n); }

    svc::HeadlessServices& services() { return static_cast<svc::HeadlessServices&>(svc::services()); }
    std::vector<std::string> prompts() {
        std::vector<std::string> out;
        for (const svc::ShownBox& b : services().boxes) out.push_back(b.prompt);
        return out;
    }
    // The shown guidance lines 1..6, "" for a hidden one.
    std::vector<std::string> guidance() {
        std::vector<std::string> out;
        for (int i = 1; i <= 6; ++i) {
            pm::Control& l = ctl("lblSousa", i);
            out.push_back(l.visible() ? l.text() : "");
        }
        return out;
    }
};
