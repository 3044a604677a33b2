// motion_formula_sheet: the value rows and their checks, the demonstration
// with its display time, pause and restart, the template result table with
// its adopt buttons, and the formula sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/form2.h"
#include "fw/read_me.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "motion_formula_sheet.h"
#include "page_queries.h"
#include "pm/text_metrics.h"
#include "program.h"
#include "window_fixture.h"

namespace {

using Kind = pm::Primitive::Kind;
namespace names = fw::names;
namespace mfs = motion_formula_sheet;

// The demonstration: 37 steps up, 37 back.
constexpr long kDemoWaits = 74;

class MotionWindow : public WindowFixture {
protected:
    MotionWindow() : WindowFixture(mfs::Form1) {}

    std::vector<std::string> rowTexts() {
        std::vector<std::string> out;
        for (int i = 1; i <= mfs::kRows; ++i) out.push_back(ctl(names::txtInp, i).text());
        return out;
    }
    // Acts at the start of wait n from now (1 = the next).
    void atWait(long n, std::function<void()> action) {
        const long from = services().waits();
        services().onWaitBegin = [n, from, action = std::move(action)](long w) {
            if (w - from == n) action();
        };
    }
};

TEST_F(MotionWindow, CaptionAndDateFromTheProjectFile) {
    EXPECT_EQ(mfs::Form1.caption(),
              "26/12/01    R.Kasumi    motion_formula_sheet の Form1    ﾃｽﾄ ﾌﾟﾛｸﾞﾗﾑ    (重力 単位)(SI 単位)");
    // Without the project file the date stays empty.
    services().fileDate = "";
    mfs::Form1.unload();
    mfs::Form1.show();
    EXPECT_EQ(fw::Pro_Date, "");
    EXPECT_EQ(mfs::Form1.caption().rfind("    R.Kasumi    motion_formula_sheet", 0), 0u);
}

TEST_F(MotionWindow, SampleFillsTheDefaultsAndRunsTheDemonstrationAtTheBarsTime) {
    std::vector<double> began;
    services().onWaitBegin = [&began](long) { began.push_back(services().elapsed()); };
    menu(2);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"     100", "      80", "     100"}));
    ASSERT_EQ(static_cast<long>(began.size()), kDemoWaits);
    EXPECT_NEAR(began[1] - began[0], 1.5, 0.06) << "the bar at 15: 1.5 s a step";
    EXPECT_FLOAT_EQ(fw::Wait_Time, 1.5f);
    EXPECT_EQ(ctl(names::lblT_Wait, 0).text(), " 1.5");
    EXPECT_EQ(page_queries::drawn(mfs::Form1, Kind::Line).size(), 74u);
    EXPECT_TRUE(page_queries::hasText(mfs::Form1, "未完成中 表示"));
    EXPECT_EQ(mfs::runsFinished(), 1);
    EXPECT_FALSE(ctl(names::cmdPause).visible());
    EXPECT_TRUE(ctl(names::fraWait).visible());
    EXPECT_EQ(guidance(1, 1)[0], "変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい");

    // The bar at 30 and 50: 3 s and 5 s, shown with their sign blank.
    pm::user::scrollTo(ctl("vscT_Wait"), 30);
    EXPECT_FLOAT_EQ(fw::Wait_Time, 3);
    EXPECT_EQ(ctl(names::lblT_Wait, 0).text(), " 3");
    // An option chosen sets the time and leaves the running label alone.
    const std::string running = ctl(names::lblPause).text();
    click(names::optWait, 4);
    EXPECT_FLOAT_EQ(fw::Wait_Time, 3);
    click(names::optWait, 1);
    EXPECT_FLOAT_EQ(fw::Wait_Time, .1f);
    EXPECT_EQ(ctl(names::lblPause).text(), running);
}

TEST_F(MotionWindow, RowChecksRefuseAskOrTake) {
    struct Case {
        int row;
        float value;
        mfs::RowCheck check;
    };
    using C = mfs::RowCheck;
    const Case cases[] = {
        {1, -5, C::Refused},       {1, 0, C::Refused},    {1, .5f, C::Confirm}, {1, 1, C::Taken},
        {1, 1000, C::Taken},       {2, 1001, C::Confirm}, {3, 10000, C::Taken}, {3, 20000, C::Confirm},
        {3, .9f, C::Confirm},      {4, 101, C::Confirm},  {5, 100, C::Taken},   {2, NAN, C::Refused},
        {3, INFINITY, C::Refused},
    };
    for (const Case& c : cases) EXPECT_EQ(mfs::checkRow(c.row, c.value), c.check) << c.row << " " << c.value;
}

TEST_F(MotionWindow, RowsAsTyped) {
    // -5 refused with its message, the focus back in row 1.
    row(1, "-5");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Sub Inp_NG");
    EXPECT_EQ(focus(), &ctl(names::txtInp, 1));
    // 0.5 asks; Cancel keeps the focus in the row.
    services().answers.push_back(2);
    row(1, "0.5");
    ASSERT_EQ(services().boxes.size(), 2u);
    EXPECT_EQ(services().boxes[1].prompt, " 外径 = .5 でも  OK ?");
    EXPECT_EQ(focus(), &ctl(names::txtInp, 1));
    // OK takes it; an empty Enter in row 2 writes the default 80.
    row(1, "0.5");
    row(2, "");
    EXPECT_EQ(ctl(names::txtInp, 2).text(), "      80");
    // 20000 in row 3 asks; taken, the rows complete offer 計算.
    row(3, "20000");
    ASSERT_EQ(services().boxes.size(), 4u);
    EXPECT_EQ(services().boxes[3].prompt, " 長さ = 20000 でも  OK ?");
    EXPECT_TRUE(ctl(names::cmdCalc).visible());
    EXPECT_EQ(guidance(1, 1)[0], "変更がなければ 計算 を ｸﾘｯｸして下さい");
    // After a first run, a completed row starts the demonstration at once.
    click(names::cmdCalc);
    EXPECT_EQ(mfs::runsFinished(), 1);
    row(3, "100");
    EXPECT_EQ(mfs::runsFinished(), 2);
}

TEST_F(MotionWindow, PauseHoldsTheDemonstration) {
    int held = 0;
    atWait(10, [this] { click(names::cmdPause); });
    services().onWaitRound = [this, &held] {
        if (fw::Pause_On != 1) return;
        EXPECT_EQ(page_queries::drawn(mfs::Form1, Kind::Line).size(), 10u) << "no step while held";
        if (++held == 400) click(names::cmdPause);  // 20 s, then released
    };
    const double start = services().elapsed();
    menu(2);
    EXPECT_EQ(held, 400);
    // The held wait lasts the 20 s (its own 1.5 s pass within them).
    EXPECT_NEAR(services().elapsed() - start, (kDemoWaits - 1) * 1.5 + 20, 0.2);
    EXPECT_EQ(mfs::runsFinished(), 1);
}

TEST_F(MotionWindow, SampleDuringTheDemonstrationStartsItOver) {
    long waits = 0;
    bool chosen = false;
    services().onWaitBegin = [this, &waits, &chosen](long) {
        ++waits;
        if (waits == 20 && !chosen) {
            chosen = true;
            menu(2);
        }
    };
    menu(2);
    EXPECT_EQ(waits, 20 + kDemoWaits) << "the first run ends at its 20th wait, the second runs whole";
    EXPECT_EQ(page_queries::drawn(mfs::Form1, Kind::Line).size(), 74u) << "one run's lines only";
    EXPECT_EQ(mfs::runsFinished(), 1);
    EXPECT_EQ(fw::Pause_On, 0);
}

TEST_F(MotionWindow, TemplateTableWithAdoptButtons) {
    fw::PubObj = &mfs::Form1;
    EXPECT_FALSE(mfs::Print_R(1)) << "nothing to list";
    EXPECT_EQ(services().boxes.back().title, "Private Sub Print_R");
    for (int i = 1; i <= 4; ++i) {
        fw::R_Txt(i, 1) = "Row" + std::to_string(i);
        for (int j = 2; j <= 7; ++j) fw::R_(i, j) = static_cast<float>(i * (j - 1));
    }
    fw::R_(0, 0) = 4;
    ASSERT_TRUE(mfs::Print_R(1));
    EXPECT_EQ(fw::Ri_MAX, 4);
    EXPECT_TRUE(ctl(names::lblUse).visible());
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(ctl(names::optUse, i).visible()) << i;
    EXPECT_FALSE(ctl(names::optUse, 5).visible());

    click(names::optUse, 2);
    EXPECT_EQ(mfs::adoptedRow(), 2);
    EXPECT_EQ(guidance(1, 1)[0], "文字訂正");
    const pm::Primitive* adopted = nullptr;
    for (const pm::Primitive& p : mfs::Form1.displayList())
        if (p.kind == Kind::Text && p.text.find("Row2") != std::string::npos) adopted = &p;
    ASSERT_NE(adopted, nullptr);
    EXPECT_EQ(adopted->colour, fw::Color_N(1));
}

TEST_F(MotionWindow, FormulaSheetOnTheReadMePage) {
    menu(3);
    EXPECT_EQ(fw::PubObj, &fw::Form_Read_Me);
    const pm::Page& sheet = fw::Form_Read_Me;
    for (const char* cell : {"= W*V/g", "= J*ω", "= GD_2 * n/375", "回転運動体 重力 単位"})
        EXPECT_TRUE(page_queries::hasText(sheet, cell)) << cell;
    EXPECT_TRUE(page_queries::hasText(sheet, "V (m/min) の 時"));
    EXPECT_TRUE(page_queries::hasText(sheet, "η = 効率 (-)"));
    // Rules across the sheet: the top one, one before each of the nine rows
    // and one after the last; the four column lines down to the last rule.
    std::vector<double> across;
    std::vector<double> down;
    for (const pm::Primitive& p : page_queries::drawn(sheet, Kind::Line)) {
        if (p.y1 == p.y2 && p.x1 == 18 && p.x2 == 194) across.push_back(p.y1);
        if (p.x1 == p.x2 && std::min(p.y1, p.y2) == 10) down.push_back(p.x1);
    }
    ASSERT_EQ(across.size(), 11u);
    EXPECT_DOUBLE_EQ(across.front(), 10);
    EXPECT_EQ(down, (std::vector<double>{18, 70, 132, 194}));
    // The power box under the first column: its rule below its last line
    // and its sides up to the table's last rule.
    double boxBottom = 0;
    for (const pm::Primitive& p : page_queries::drawn(sheet, Kind::Line))
        if (p.y1 == p.y2 && p.x1 == 18 && p.x2 == 70) boxBottom = p.y1;
    ASSERT_GT(boxBottom, across.back() + 4 * 4);
    EXPECT_EQ(page_queries::linesBetween(sheet, 18, boxBottom, 18, across.back()).size(), 1u);
    EXPECT_EQ(page_queries::linesBetween(sheet, 70, boxBottom, 70, across.back()).size(), 1u);
    // Every text of the table stands between two column lines.
    for (const pm::Primitive& t : page_queries::drawn(sheet, Kind::Text)) {
        if (t.y1 > across.back()) continue;
        const double right = t.x1 + pm::textWidth(t.text, t.font.size);
        const auto column = std::upper_bound(down.begin(), down.end(), t.x1);
        ASSERT_NE(column, down.end()) << t.text;
        EXPECT_LE(right, *column) << t.text;
    }
    // The main window is not changed by the sheet.
    EXPECT_TRUE(page_queries::texts(mfs::Form1).empty());
}

TEST_F(MotionWindow, ReInputEmptiesTheRowsAndClearsThePage) {
    menu(2);
    menu(1);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(mfs::Form1.displayList().empty());
    EXPECT_EQ(mfs::runsFinished(), 0);
    EXPECT_EQ(focus(), &ctl(names::txtInp, 1));
    EXPECT_EQ(ctl(names::cmdPause).text(), "Puase");
    EXPECT_FALSE(ctl(names::cmdPause).visible());
}

}  // namespace
