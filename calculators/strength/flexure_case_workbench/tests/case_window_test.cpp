// The case menu and the textbook case window driven as a user drives them:
// the worked examples, the rows the input check rewrites, the table rows a
// position marks, and the bad input each refused with its message.
#include <gtest/gtest.h>

#include <string>

#include "case_window.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/user_input.h"
#include "svc/headless.h"
#include "windows.h"

namespace {

namespace fcw = flexure_case_workbench;

class CaseWindow : public ::testing::Test {
protected:
    void SetUp() override { fcw::Form1.load(); }

    pm::Control& form2(std::string_view name, int index = -1) {
        pm::Control* c = fcw::Form2.find(name, index);
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    void open(int typ) { pm::user::click(*fcw::Form1.find("optUse", typ)); }
    void enter(std::string_view name, int index, const std::string& text) {
        pm::user::type(form2(name, index), text);
        pm::user::key(form2(name, index), pm::kKeyEnter);
    }
    void enterRows(std::initializer_list<const char*> values) {
        int i = 1;
        for (const char* v : values) enter("txtInp", i++, v);
    }
    std::string lastBox() { return services->boxes.empty() ? "" : services->boxes.back().prompt; }

    svc::ScopedHeadless services;
};

TEST_F(CaseWindow, MenuOpensTheCaseAndReadMeKeepsIt) {
    open(6);
    EXPECT_EQ(fcw::TYP, 6);
    EXPECT_EQ(fw::PubObj, &fcw::Form2);
    EXPECT_TRUE(fcw::Form2.visible());
    EXPECT_EQ(form2("txmInp", 1).text(), " 集中 荷重");
    pm::user::click(form2("mnu_Form2", 1));  // back
    EXPECT_EQ(fw::PubObj, &fcw::Form1);
    for (int i = 1; i <= 26; ++i) EXPECT_EQ(fcw::Form1.find("optUse", i)->value(), 0);
    pm::user::click(*fcw::Form1.find("mnu_Form1", 1));
    EXPECT_EQ(fw::PubObj, &fw::Form_Read_Me);
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "W  = 1000 (kg)"));
    EXPECT_EQ(fcw::TYP, 6);
}

TEST_F(CaseWindow, Case6WorkedExample) {
    open(6);
    pm::user::click(form2("optZ", 1));
    enterRows({"1000", "80", "20", "1000"});
    EXPECT_EQ(fcw::caseState.dmax, -1.24f);
    EXPECT_EQ(fcw::caseState.Mmax, 250.0f);
    EXPECT_EQ(fcw::caseState.R1, 500.0f);
    EXPECT_EQ(fcw::caseState.R2, 500.0f);
    EXPECT_EQ(fw::Ri_MAX, 21);
    EXPECT_EQ(fw::R_(21, 1), 1000.0f);
    EXPECT_EQ(fw::R_(11, 4), -1.24f);
    EXPECT_TRUE(page_queries::hasText(fcw::Form2, "R1= 500"));
    EXPECT_TRUE(page_queries::hasText(fcw::Form2, "Ix Zx 指定値"));
    EXPECT_TRUE(services->boxes.empty());
}

TEST_F(CaseWindow, InputCheckRewritesRows) {
    open(7);
    pm::user::click(form2("optZ", 1));
    enterRows({"1000", "80", "20", "1000", "300"});
    EXPECT_EQ(form2("txtInp", 5).text(), "     700");
    EXPECT_EQ(fcw::caseState.in.L1, 700);
    pm::user::click(form2("mnu_Form2", 1));
    open(16);
    pm::user::click(form2("optZ", 1));
    enterRows({"500", "-900", "80", "20", "1000"});
    EXPECT_EQ(form2("txtInp", 1).text(), "    -900");
    EXPECT_EQ(form2("txtInp", 2).text(), "     500");
}

// The table rows drawn blue for X: 300 on L = 1000 only its own row, 310
// the rows 300 and 350.
TEST_F(CaseWindow, PositionMarksItsRows) {
    open(6);
    pm::user::click(form2("optZ", 1));
    enterRows({"1000", "80", "20", "1000"});
    auto blueRows = [&] {
        std::string rows;
        for (const auto& p : page_queries::drawn(fcw::Form2, page_queries::Kind::Text))
            if (p.colour == 0xFF0000u && p.x1 < 30 && p.y1 > 80) rows += p.text + ";";
        return rows;
    };
    enter("txtX", -1, "300");
    EXPECT_EQ(blueRows(), " 300 ;");
    EXPECT_EQ(form2("txtRes", 3).text(), "      -0.98");
    form2("txtX").setText("310");
    pm::user::key(form2("txtX"), pm::kKeyEnter);
    EXPECT_EQ(blueRows(), " 300 ; 350 ;");
}

TEST_F(CaseWindow, LastRowIsTheLengthEvenWhenTheStepIsInexact) {
    open(10);
    pm::user::click(form2("optZ", 1));
    enterRows({"1000", "80", "20", "999"});
    EXPECT_EQ(fw::Ri_MAX, 21);
    EXPECT_EQ(fw::R_(21, 1), 999.0f);
}

TEST_F(CaseWindow, BadInputIsRefusedWithItsMessage) {
    open(6);
    // No material: the rows wait for it; the calculate command says so.
    enterRows({"1000", "80", "20", "1000"});
    EXPECT_EQ(fw::Ri_MAX, 0);
    fcw::Calc();
    EXPECT_EQ(lastBox(), "材質 を 指定して下さい");

    // A modulus above the range is refused and the one in use stays.
    pm::user::click(form2("optZ", 1));
    EXPECT_EQ(fw::Ri_MAX, 21);
    pm::user::click(form2("optZ", 0));
    enter("txtYM", -1, "25000");
    EXPECT_EQ(lastBox(), "弾性係数 > 21500");
    EXPECT_EQ(form2("txtYM").text(), "");
    EXPECT_EQ(fcw::caseState.E, 21000);

    // A position beyond the beam.
    enter("txtX", -1, "1001");
    EXPECT_EQ(lastBox(), "指定位置 が はり の 外");

    // A zero Ix confirmed with Enter is refused by its row.
    form2("txtInp", 2).setText("");
    enter("txtInp", 2, "0");
    EXPECT_EQ(services->boxes.back().title, "Sub Inp_NG");

    // A zero Zx left in its row without Enter stops the calculation.
    form2("txtInp", 2).setText("      80");
    form2("txtInp", 3).setText("0");
    const std::size_t before = services->boxes.size();
    EXPECT_FALSE(fcw::Calc());
    ASSERT_EQ(services->boxes.size(), before + 1);
    EXPECT_EQ(lastBox(), "Zx = 0 では 計算 出来ません");
    EXPECT_EQ(fw::Ri_MAX, 0);
}

}  // namespace
