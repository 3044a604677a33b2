// GD_2: the twelve pages of the slideshow, its waits, pause and display
// time, a command chosen during a wait, the sheet pages and the ellipse.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/form2.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "gd_2.h"
#include "page_queries.h"
#include "window_fixture.h"

namespace {

using Kind = pm::Primitive::Kind;
namespace names = fw::names;

class GdWindow : public WindowFixture {
protected:
    GdWindow() : WindowFixture(gd_2::Form1) {}

    // The "No." heading on the page now.
    std::string pageHeading() const {
        for (const std::string& t : page_queries::texts(gd_2::Form1))
            if (t.rfind("No. ", 0) == 0) return t;
        return "";
    }
    // Acts at the start of wait n from now (1 = the next).
    void atWait(long n, std::function<void()> action) {
        const long from = services().waits();
        services().onWaitBegin = [n, from, action = std::move(action)](long w) {
            if (w - from == n) action();
        };
    }
};

TEST_F(GdWindow, TwelvePagesAtATenthOfASecondLastPageRemains) {
    // The display time is chosen once the first show has shown its options.
    menu(2);
    ASSERT_TRUE(ctl(names::fraWait).visible());
    click(names::optWait, 1);
    // A fine clock: 0.1 in single precision is a hair above 0.1 s, which a
    // coarse tick would round up to a whole further tick per page.
    services().tick = 0.001;
    const double start = services().elapsed();
    std::vector<std::string> headings;
    services().onWaitBegin = [this, &headings](long) { headings.push_back(pageHeading()); };
    menu(2);
    ASSERT_EQ(headings.size(), 12u);
    EXPECT_EQ(headings.front(), "No.  1");
    EXPECT_EQ(headings.back(), "No.  12");
    EXPECT_NEAR(services().elapsed() - start, 1.2, 0.02);
    EXPECT_EQ(pageHeading(), "No.  12");
    EXPECT_EQ(gd_2::showsFinished(), 1) << "Sample starts afresh";
    EXPECT_FALSE(ctl(names::cmdPause).visible());
    EXPECT_FALSE(ctl(names::lblPause).visible());
    EXPECT_EQ(guidance(1, 1)[0], "変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい");
}

TEST_F(GdWindow, PauseOnPageFiveHoldsItUntilReleased) {
    // At the preset 3 s a page.
    atWait(5, [this] { click(names::cmdPause); });
    int heldRounds = 0;
    services().onWaitRound = [this, &heldRounds] {
        if (fw::Pause_On != 1) return;
        EXPECT_EQ(pageHeading(), "No.  5");
        if (++heldRounds == 200) click(names::cmdPause);  // 10 s held, then released
    };
    const double start = services().elapsed();
    menu(2);
    EXPECT_EQ(heldRounds, 200);
    // The held wait lasts the 10 s (its own 3 s pass within them).
    EXPECT_NEAR(services().elapsed() - start, 11 * 3 + 10, 0.2);
    EXPECT_EQ(pageHeading(), "No.  12");
    EXPECT_EQ(gd_2::showsFinished(), 1);
}

TEST_F(GdWindow, DisplayTimeChangedDuringTheShowAppliesToTheFollowingPages) {
    // 3 s at start; at the third wait 0.5 s is chosen: the third wait keeps
    // its 3 s, the nine after it last 0.5 s each.
    std::vector<double> began;
    services().onWaitBegin = [this, &began](long w) {
        began.push_back(services().elapsed());
        if (w == 3) click(names::optWait, 2);
    };
    menu(2);
    ASSERT_EQ(began.size(), 12u);
    EXPECT_NEAR(began[1] - began[0], 3, 0.06);
    EXPECT_NEAR(began[3] - began[2], 3, 0.06);
    EXPECT_NEAR(began[4] - began[3], 0.5, 0.06);
    EXPECT_NEAR(began[11] - began[10], 0.5, 0.06);
    EXPECT_EQ(ctl(names::lblPause).text(), "表示時間  .5(sec)");
    EXPECT_FLOAT_EQ(fw::Wait_Time, .5f);
}

TEST_F(GdWindow, MenuCommandAtTheThirdWaitAbandonsTheShowAndRuns) {
    // Sample 2 at wait 3: the show stops on page 3, the window is reset and
    // waits for 計算.
    int waits = 0;
    services().onWaitBegin = [this, &waits](long w) {
        ++waits;
        if (w == 3) menu(3);
    };
    menu(2);
    EXPECT_EQ(waits, 3);
    EXPECT_EQ(pageHeading(), "");
    EXPECT_TRUE(ctl(names::cmdCalc).visible());
    EXPECT_FALSE(ctl(names::cmdPause).visible());
    EXPECT_FALSE(ctl(names::lblPause).visible());
    EXPECT_EQ(gd_2::showsFinished(), 0);
    EXPECT_EQ(guidance(1, 1)[0], "変更がなければ 計算 を ｸﾘｯｸして下さい");

    // Read Me at a wait while paused: the show ends unpaused, the read-me
    // page is shown.
    atWait(2, [this] {
        click(names::cmdPause);
        menu(4);
    });
    click(names::cmdCalc);
    EXPECT_EQ(fw::Pause_On, 0);
    EXPECT_FALSE(ctl(names::cmdPause).visible());
    EXPECT_EQ(fw::PubObj, &fw::Form_Read_Me);
    EXPECT_TRUE(page_queries::hasTextContaining(fw::Form_Read_Me, "Sample で 12"));
    EXPECT_TRUE(gd_2::Form1.displayList().empty()) << "no half-way page left behind";
}

TEST_F(GdWindow, ReadMePagesCarryTheNoticeAndTheirExampleLines) {
    menu(5);
    const std::vector<std::string> t = page_queries::texts(fw::Form_Read_Me);
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[0], "Read_Me にプログラムがない  プログラム を 記述して下さい");
    EXPECT_EQ(t[2], "6300 デ－タ");
    const pm::Primitive* notice = page_queries::textNamed(fw::Form_Read_Me, t[0]);
    EXPECT_DOUBLE_EQ(notice->x1, 16);
    EXPECT_TRUE(notice->font.underline);
}

// The page of each shape: "No." heading, the two pictures, the header and
// the formula lines at their places.
class GdSheet : public GdWindow {
protected:
    std::vector<const pm::Primitive*> textsFrom(double x) const {
        std::vector<const pm::Primitive*> out;
        for (const pm::Primitive& p : gd_2::Form1.displayList())
            if (p.kind == Kind::Text && std::fabs(p.x1 - x) < 1e-6) out.push_back(&p);
        return out;
    }
};

TEST_F(GdSheet, HalfSizeWithoutLettersWritesTheFormulaLinesUnchanged) {
    fw::PubObj = &gd_2::Form1;
    gd_2::gGD2_Shape(7, 50, 100, 2);
    const std::vector<std::string> half = page_queries::texts(gd_2::Form1);
    EXPECT_EQ(half, (std::vector<std::string>{"γ : 比重     寸法 : mm    W : kg    GD_2 : Kgf*mm^2",
                                              "W = γ / 2 * B * H * L / 10^6", "GD_2_X = W / 3 * (H^2 / 2 + L^2)",
                                              "GD_2_Y = W / 3 * (B^2 / 2 + L^2) ", "GD_2_Z = W / 6 * (B^2 + H^2) "}))
        << "no letters at half size";
    gd_2::Form1.cls();
    gd_2::gGD2_Shape(7, 50, 150, 1);
    const std::vector<std::string> full = page_queries::texts(gd_2::Form1);
    for (const std::string& t : half) EXPECT_EQ(page_queries::textCount(gd_2::Form1, t), 1) << t;
    // The letters: across the part, up it (in the vertical font) and the axes.
    for (const char* letter : {"L", "B", "Ｈ", "X", "Y", "Z"})
        EXPECT_TRUE(page_queries::hasText(gd_2::Form1, letter)) << letter;
    EXPECT_GT(full.size(), half.size());
}

TEST_F(GdSheet, FormulaLinesStandAtTheirPlacesInTheirColours) {
    struct Case {
        int16_t No;
        std::vector<double> ys;
    };
    const Case cases[] = {{1, {82, 88, 93, 98}}, {6, {82, 87, 92, 98, 103, 108}}, {9, {82, 88, 93, 98}}};
    for (const Case& c : cases) {
        gd_2::Form1.cls();
        fw::PubObj = &gd_2::Form1;
        gd_2::gGD2_Shape(c.No, 50, 150, 1);
        std::vector<const pm::Primitive*> lines = textsFrom(96);
        ASSERT_EQ(lines.size(), c.ys.size() + 1) << c.No;
        const double base = lines[0]->y1 - 76;  // the header stands on y 76
        for (std::size_t k = 0; k < c.ys.size(); ++k)
            EXPECT_NEAR(lines[k + 1]->y1 - base, c.ys[k], 1e-3) << c.No << " line " << k;
        const std::size_t n = lines.size();
        EXPECT_EQ(lines[n - 3]->colour, fw::Color_N(2)) << c.No;
        EXPECT_EQ(lines[n - 2]->colour, fw::Color_N(3)) << c.No;
        EXPECT_EQ(lines[n - 1]->colour, fw::Color_N(1)) << c.No;
        EXPECT_EQ(lines[1]->colour, fw::Color_N(9)) << c.No;
    }
    // Shapes 10 to 12 have none; 12 writes its centroid text instead.
    gd_2::Form1.cls();
    gd_2::gGD2_Shape(12, 50, 150, 1);
    EXPECT_EQ(textsFrom(96).size(), 1u);
    EXPECT_TRUE(page_queries::hasText(gd_2::Form1, "L1 = L*(2*H1+H2)/(3*(H1+H2))"));
    // Another number: the header only.
    gd_2::Form1.cls();
    gd_2::gGD2_Shape(13, 50, 150, 1);
    EXPECT_EQ(page_queries::texts(gd_2::Form1).size(), 1u);
}

// gDaenn: its outline points, the whole ellipse and the upper half.
class Ellipse : public GdWindow {
protected:
    void SetUp() override {
        GdWindow::SetUp();
        fw::PubObj = &gd_2::Form1;
        gd_2::Form1.cls();
    }
    std::vector<pm::Primitive> lines() const { return page_queries::drawn(gd_2::Form1, Kind::Line); }
};

TEST_F(Ellipse, WholeOutlineWhenStartAndEndMeetUpperHalfFromZeroTo180) {
    gd_2::gDaenn(1.0002f, 100, 100, 0, 20, 14, 90, 90);
    EXPECT_FLOAT_EQ(fw::V_(0, 0), 81) << "4 (20 + 1) - 3 points";
    EXPECT_FLOAT_EQ(fw::V_(0, 1), 10);
    EXPECT_FLOAT_EQ(fw::V_(0, 2), 7);
    EXPECT_EQ(lines().size(), 80u) << "every piece of the closed outline";
    // Every point on the ellipse, the outline closed on (a, 0).
    for (int r = 1; r <= 81; ++r) {
        const double x = fw::V_(r, 1) / 10.0, y = fw::V_(r, 2) / 7.0;
        EXPECT_NEAR(x * x + y * y, 1, 1e-5) << r;
    }
    EXPECT_FLOAT_EQ(fw::V_(81, 5), 360);

    gd_2::Form1.cls();
    gd_2::gDaenn(1.0002f, 100, 100, 0, 20, 14, 0, 180);
    const std::vector<pm::Primitive> upper = lines();
    EXPECT_EQ(upper.size(), 40u);
    for (const pm::Primitive& l : upper) {
        EXPECT_LE(l.y1, 184 - 100 + 1e-4) << "above the centre on the page";
        EXPECT_LE(l.y2, 184 - 100 + 1e-4);
    }
    // Turned by 90 degrees, the half lies left of the centre.
    gd_2::Form1.cls();
    gd_2::gDaenn(1.0002f, 100, 100, 90, 20, 14, 0, 180);
    for (const pm::Primitive& l : lines()) EXPECT_LE(std::max(l.x1, l.x2), 100 + 1e-4);
}

TEST_F(Ellipse, ZeroSizeOrTooManyPointsSaysSoAndDrawsNothing) {
    const std::pair<float, float> bad[] = {{0, 10}, {10, 0}, {130, 10}};
    for (const auto& [w, h] : bad) {
        services().boxes.clear();
        gd_2::gDaenn(1.0002f, 100, 100, 0, w, h, 90, 90);
        ASSERT_EQ(services().boxes.size(), 1u) << w << " " << h;
        EXPECT_EQ(services().boxes[0].title, "Sub gDaenn");
        EXPECT_TRUE(lines().empty());
    }
    EXPECT_EQ(services().boxes[0].prompt.rfind("L =  130   h =  10", 0), 0u);
    gd_2::gDaenn(1.0002f, 100, 100, 0, 124, 10, 90, 90);
    EXPECT_EQ(lines().size(), 496u) << "124 mm is the widest";
}

}  // namespace
