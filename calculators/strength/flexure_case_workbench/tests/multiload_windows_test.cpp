// The multi-load windows and the section picker driven as a user drives
// them: Sample, a test load, the tables, the picker's hand-back and the
// refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "beam_solvers/beam_g.h"
#include "catalogs/steel_catalog.h"
#include "form3.h"
#include "form45.h"
#include "fw/convert.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/text_metrics.h"
#include "pm/user_input.h"
#include "svc/headless.h"
#include "windows.h"

namespace flexure_case_workbench {
namespace {

class MultiLoadWindows : public ::testing::Test {
protected:
    void SetUp() override { catalogs::Katakou_Data(); }
    void TearDown() override {
        for (pm::Page* p : {&Form3, &Form4, &Form5}) p->unloadQuietly();
    }
    pm::Control& at(pm::Page& p, const char* name, int index = -1) {
        pm::Control* c = p.find(name, index);
        EXPECT_NE(c, nullptr) << name << "(" << index << ")";
        return *c;
    }
    void open(int typ) {
        TYP = static_cast<float>(typ);
        openMultiLoad(typ);
    }
    svc::ScopedHeadless services;
};

// Sample, then "集中 U45右端": tip deflection 7.94 mm downward (red: beyond
// 1000/300), M 1000 kgf*m at the clamp, Sm max 10.
TEST_F(MultiLoadWindows, CantileverSampleTipLoad) {
    open(25);
    pm::user::click(at(Form4, "mnu_Form4", 3));
    EXPECT_EQ(at(Form4, "txtInp", 1).text(), "    1000");
    EXPECT_TRUE(at(Form4, "fraFuka").visible());
    pm::user::click(at(Form4, "optTest", 1));
    ASSERT_EQ(fw::Ri_MAX, 21);
    EXPECT_FLOAT_EQ(fw::R_(1, 3), 1000);
    EXPECT_FLOAT_EQ(fw::R_(21, 4), -7.94f);
    EXPECT_TRUE(page_queries::hasTextContaining(Form4, "-7.94"));
    EXPECT_TRUE(page_queries::hasText(Form4, "Ix Zx 指定値"));
    EXPECT_TRUE(at(Form4, "txtX").visible());
    EXPECT_TRUE(services->boxes.empty());

    // Values at X = 500: half the tip moment.
    pm::user::type(at(Form4, "txtX"), "500\r");
    EXPECT_EQ(at(Form4, "txtRes", 2).text(), "     500");
}

// Form5 without overhangs and one central load: case 6.
TEST_F(MultiLoadWindows, TwoSupportsCentralLoad) {
    open(26);
    pm::user::type(at(Form5, "txtInp", 1), "-0\r");  // a typed 0 becomes the default 600 ...
    EXPECT_EQ(at(Form5, "txtInp", 1).text(), "     600");
    // ... so the overhangs are typed as the boxes hold them directly.
    at(Form5, "txtInp", 1).setText("0");
    pm::user::type(at(Form5, "txtInp", 2), "1000\r");
    at(Form5, "txtInp", 3).setText("0");
    pm::user::type(at(Form5, "txtInp", 4), "80\r");
    pm::user::type(at(Form5, "txtInp", 5), "10\r");
    pm::user::type(at(Form5, "txtInp", 6), "21000\r");
    EXPECT_TRUE(at(Form5, "fraTyp_Fuka").visible());
    pm::user::click(at(Form5, "optTyp_Fuka", 1));
    pm::user::type(at(Form5, "txtInp_E", 1), "1000\r");
    pm::user::type(at(Form5, "txtInp_E", 2), "500\r");
    ASSERT_EQ(fw::Ri_MAX, 21);
    EXPECT_FLOAT_EQ(beam_g::React_(0, 2), 500);
    EXPECT_FLOAT_EQ(beam_g::React_(0, 4), 500);
    EXPECT_TRUE(page_queries::hasTextContaining(Form5, "-1.24"));
    EXPECT_TRUE(page_queries::hasTextContaining(Form5, "-250"));
    EXPECT_TRUE(page_queries::hasText(Form5, "R1= 500"));
}

// Under the point table each twin names the side of a jump (a point load,
// a support) its shear column lists: two lines below the table's frame,
// clear of the diagrams (their labels from x 109) and of the page's foot.
TEST_F(MultiLoadWindows, ShearNoteNamesTheSideListedUnderTheTable) {
    struct Row {
        int typ;
        pm::Page* page;
        const char* menu;
        const char* lines[2];
    };
    // clang-format off
    const Row rows[] = {
        {25, &Form4, "mnu_Form4", {"集中荷重 の 位置 の せん断力 F は", "固定端 側 (左側) の値 です"}},
        {26, &Form5, "mnu_Form5", {"集中荷重･支点 の 位置 の せん断力 F は", "右支点 までは 右側, 右支点 からは 左側 の値 です"}},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typ);
        open(r.typ);
        pm::user::click(at(*r.page, r.menu, 3));
        pm::user::click(at(*r.page, "optTest", 1));
        ASSERT_EQ(fw::Ri_MAX, 21);
        double frameFoot = 0;
        for (const pm::Primitive& l : page_queries::drawn(*r.page, page_queries::Kind::Line))
            if (std::max(l.x1, l.x2) < 105) frameFoot = std::max({frameFoot, l.y1, l.y2});
        double top = frameFoot;
        for (const char* line : r.lines) {
            const pm::Primitive* text = page_queries::textNamed(*r.page, line);
            ASSERT_NE(text, nullptr) << line;
            EXPECT_GT(text->y1, top) << line;
            EXPECT_LT(text->x1 + pm::textWidth(text->text, text->font.size), 109) << line;
            EXPECT_LT(text->y1 + 4, 190) << line;
            top = text->y1;
        }
        r.page->unloadQuietly();
    }
}

// A load beyond the beam is refused at calculation time and stays listed
// with its delete button; deleting it calculates again.
TEST_F(MultiLoadWindows, LoadBeyondTheBeamKept) {
    open(25);
    pm::user::click(at(Form4, "mnu_Form4", 3));
    pm::user::click(at(Form4, "optTest", 2));
    pm::user::click(at(Form4, "cmdAdd"));
    pm::user::click(at(Form4, "optTyp_Fuka", 1));
    services->answers.push_back(svc::kAnswerOk);  // "負荷位置 = 1200 でも OK ?"
    pm::user::type(at(Form4, "txtInp_E", 1), "100\r");
    pm::user::type(at(Form4, "txtInp_E", 2), "1200\r");
    EXPECT_EQ(fw::Ei_MAX, 2);
    EXPECT_EQ(fw::Ri_MAX, 0);
    ASSERT_FALSE(services->boxes.empty());
    EXPECT_EQ(services->boxes.back().title, "Form4 Sub Calc");
    EXPECT_TRUE(at(Form4, "optCut", 2).visible());
    pm::user::click(at(Form4, "optCut", 2));
    EXPECT_EQ(fw::Ei_MAX, 1);
    EXPECT_EQ(fw::Ri_MAX, 21);
}

// A zero Zx never reaches the stresses.
TEST_F(MultiLoadWindows, ZeroSectionRefused) {
    open(25);
    pm::user::click(at(Form4, "mnu_Form4", 3));
    at(Form4, "txtInp", 3).setText("0");
    pm::user::click(at(Form4, "optTest", 1));
    EXPECT_EQ(fw::Ri_MAX, 0);
    ASSERT_FALSE(services->boxes.empty());
    EXPECT_EQ(services->boxes.back().prompt, "Zx = 0");
}

// The picker hands a catalog section and a flat bar back to the rows of
// the window that opened it.
TEST_F(MultiLoadWindows, PickerHandsBack) {
    struct Row {
        int typ;
        pm::Page* caller;
        int ixRow, zxRow;
    };
    for (const Row& r : {Row{25, &Form4, 2, 3}, Row{26, &Form5, 4, 5}}) {
        SCOPED_TRACE(r.typ);
        open(r.typ);
        pm::user::click(at(*r.caller, r.typ == 25 ? "mnu_Form4" : "mnu_Form5", 3));
        pm::user::click(at(*r.caller, "cmdZAI"));
        ASSERT_EQ(fw::PubObj, &Form3);
        pm::user::click(at(Form3, "optZAI", 5));
        ASSERT_GT(fw::Ri_MAX, 1);
        const float ix = fw::R_(2, 2);
        pm::user::click(at(Form3, "optUse", 2));
        EXPECT_EQ(fw::PubObj, r.caller);
        EXPECT_FLOAT_EQ(fw::CSng(std::stof(at(*r.caller, "txtInp", r.ixRow).text())), ix);
        EXPECT_EQ(fw::R_(0, 2), 2);

        pm::user::click(at(*r.caller, "cmdZAI"));
        pm::user::click(at(Form3, "optZAI", 1));
        pm::user::type(at(Form3, "txtFB", 1), "10\r");
        pm::user::type(at(Form3, "txtFB", 2), "100\r");
        EXPECT_EQ(fw::PubObj, r.caller);
        EXPECT_EQ(at(*r.caller, "txtInp", r.ixRow).text(), "      83.3");
        EXPECT_EQ(at(*r.caller, "txtInp", r.zxRow).text(), "      16.7");
        EXPECT_EQ(fw::R_(0, 2), 0);
        r.caller->unloadQuietly();
    }
}

// T outside 3..100 mm: cleared, named in the message, nothing handed back.
TEST_F(MultiLoadWindows, PickerRefusesThickness) {
    open(25);
    pm::user::click(at(Form4, "cmdZAI"));
    pm::user::click(at(Form3, "optZAI", 1));
    pm::user::type(at(Form3, "txtFB", 1), "2\r");
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].prompt, "T = 2 の材料はありません");
    EXPECT_EQ(at(Form3, "txtFB", 1).text(), "");
    EXPECT_EQ(fw::PubObj, &Form3);
}

// Shear at X where it jumps: one side, never a mix. Sample beam 600 / 1000 /
// 400 with 700 kgf at 0 and 900 kgf at 2000: by statics about the right
// support R1 = (700 * 1600 - 900 * 400) / 1000 = 760 and R2 = 1600 - 760 =
// 840, so the shear is -700 left of the left support, -700 + 760 = 60 over
// the span and 60 + 840 = 900 right of the right support. The listed value
// is the one right of X up to the right support and left of it from there.
struct ShearAtX {
    const char* name;
    const char* X;
    const char* before;  // what the row showed: supports mixed both sides
    double closedForm;
    const char* shown;
};
void PrintTo(const ShearAtX& row, std::ostream* os) { *os << row.name; }

// clang-format off
const ShearAtX kShearAtX[] = {
    {"leftEndLoad",     "0",    "    -700", -700.0,             "    -700"},
    {"leftSupport",     "600",  "    -640", -700.0 + 760,       "      60"},
    {"span",            "1000", "      60", -700.0 + 760,       "      60"},
    {"rightSupport",    "1600", "     960", -700.0 + 760,       "      60"},
    {"rightEndLoad",    "2000", "     900", -700.0 + 760 + 840, "     900"},
};
// clang-format on

class ShearAtAJump : public MultiLoadWindows, public ::testing::WithParamInterface<ShearAtX> {};

TEST_P(ShearAtAJump, IsTheValueOnOneSide) {
    const ShearAtX& row = GetParam();
    open(26);
    pm::user::click(at(Form5, "mnu_Form5", 3));
    pm::user::click(at(Form5, "optTyp_Fuka", 1));
    pm::user::type(at(Form5, "txtInp_E", 1), "700\r");
    pm::user::type(at(Form5, "txtInp_E", 2), "0\r");
    pm::user::click(at(Form5, "cmdAdd"));
    pm::user::click(at(Form5, "optTyp_Fuka", 1));
    pm::user::type(at(Form5, "txtInp_E", 1), "900\r");
    pm::user::type(at(Form5, "txtInp_E", 2), "2000\r");
    ASSERT_EQ(fw::Ei_MAX, 2);
    EXPECT_FLOAT_EQ(beam_g::React_(0, 2), 760);
    EXPECT_FLOAT_EQ(beam_g::React_(0, 4), 840);
    pm::user::type(at(Form5, "txtX"), std::string(row.X) + "\r");
    EXPECT_FLOAT_EQ(beam_g::Shear_(0, 0), static_cast<float>(row.closedForm));
    EXPECT_EQ(at(Form5, "txtRes", 1).text(), row.shown);
}

INSTANTIATE_TEST_SUITE_P(Form5, ShearAtAJump, ::testing::ValuesIn(kShearAtX),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace flexure_case_workbench
