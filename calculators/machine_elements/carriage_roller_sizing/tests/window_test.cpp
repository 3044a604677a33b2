#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "ball_bearings/data_6300.h"
#include "carriage_roller_sizing.h"
#include "catalogs/ball_bearings.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "svc/headless.h"
#include "window_fixture.h"

namespace {

using carriage_roller_sizing::Form1;
using carriage_roller_sizing::values;
namespace pq = page_queries;

class MainWindow : public WindowFixture {
protected:
    MainWindow() : WindowFixture(Form1) {}
    void TearDown() override { fw::Form_Read_Me.unload(); }
    std::string focusName() {
        pm::Control* f = focus();
        return f ? f->name() + "(" + std::to_string(f->index()) + ")" : "";
    }
    // 標準仕様 and the two rows typed.
    void standard(const std::string& load, const std::string& stroke) {
        menu(3);
        row(1, load);
        row(2, stroke);
    }
};

TEST_F(MainWindow, StartsWithTheSupportMethodsAndTheLoadRow) {
    EXPECT_EQ(focusName(), "txtInp(1)");
    EXPECT_TRUE(pq::hasText(Form1, "両支持 ピン"));
    EXPECT_FALSE(ctl("cmdCalc").visible());
    EXPECT_EQ(values.Fw, carriage_roller_sizing::kNotGiven);
}

TEST_F(MainWindow, SampleComputesAtOnce) {
    menu(2);
    EXPECT_EQ(fw::O_(1, 1), 6304);
    EXPECT_EQ(fw::O_(1, 4), 6304);
    EXPECT_EQ(fw::O_(12, 4), 78);
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_EQ(guidance(1, 1)[0], "数値の変更、仕様の変更 がなければ ﾒﾆｭ-ﾊﾞ-のいずれか を ｸﾘｯｸして下さい");
    EXPECT_TRUE(pq::hasText(Form1, "安全率は １以上なら OK です"));
}

TEST_F(MainWindow, StandardConditionsLeaveTheRowsToTypeThenCalculate) {
    menu(3);
    EXPECT_EQ(focusName(), "txtInp(1)");
    EXPECT_EQ(guidance(1, 1)[0], "負荷 を 入力して下さい");
    EXPECT_EQ(values.Ef, 1);
    EXPECT_EQ(values.Life_min, 0.1f);
    row(1, "1200");
    row(2, "1500");
    EXPECT_TRUE(ctl("cmdCalc").visible());
    click("cmdCalc");
    EXPECT_EQ(values.Fw, 1200);
    EXPECT_EQ(values.Stw, 1500);
    EXPECT_GT(fw::O_(1, 4), 6304);
}

TEST_F(MainWindow, ChangingTheConditionAsksForTheFactorAgain) {
    menu(2);
    click("optEf0", 2);
    EXPECT_EQ(guidance(1, 1)[0], "荷重係数 を 指定して下さい");
    EXPECT_TRUE(ctl("fraEf", 2).visible());
    EXPECT_FALSE(ctl("fraEf", 1).visible());
    click("optEf2", 2);
    EXPECT_EQ(values.Ef, 1.3f);
    click("optEf0", 3);
    EXPECT_EQ(values.Ef, 0);
    EXPECT_EQ(ctl("optEf2", 2).value(), 0);
    EXPECT_EQ(guidance(1, 1)[0], "荷重係数 を 指定して下さい");
}

TEST_F(MainWindow, HardRailAfterACalculationWarnsTwiceAndRecalculates) {
    menu(2);
    services().boxes.clear();
    click("optHr", 3);
    enter("txtHr", -1, "12");
    EXPECT_EQ(prompts(), std::vector<std::string>(2, "指定硬度 が高すぎませんか\r\r軌道用ﾚ-ﾙでも 11 (HRC) です"));
    EXPECT_EQ(fw::nCALC, 2);
    EXPECT_EQ(values.Hr, 12);
}

// A rail hardness beyond the Rockwell C scale (0 to 100) is refused with
// the range, the box emptied and the last table left; the hardest one
// taken gives every arrangement finite results. HRC 100: HB = 5.8704e-4 *
// 100^3 + 0.051405 * 100^2 + 2.4553 * 100 + 152 = 1499 -> 1500; the tyre's
// HRC 50 gives 477, so the allowed pressure is 0.14 (1500 + 477) - 7 =
// 270 kgf/mm^2 and the contact load J Dw 270^2 / 7350.
TEST_F(MainWindow, RailHardnessOutsideTheScaleIsRefused) {
    menu(2);
    click("optHr", 3);
    // clang-format off
    const struct { const char* typed; bool taken; } cases[] = {
        {"99999999", false}, {"101", false}, {"-1", false}, {"1e30", false}, {"100", true},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        services().boxes.clear();
        const float before = fw::O_(17, 2);
        ctl("txtHr").setText("");
        enter("txtHr", -1, c.typed);
        if (!c.taken) {
            ASSERT_EQ(prompts().size(), 1u);
            EXPECT_EQ(prompts()[0], std::string("指定硬度 (HRC) =  ") + c.typed +
                                        "  です\r\r指定硬度 (HRC) は 0 〜 100 です\r\r適正値を入力して下さい");
            EXPECT_EQ(ctl("txtHr").text(), "");
            EXPECT_EQ(focusName(), "txtHr(-1)");
            EXPECT_EQ(fw::O_(17, 2), before);
            continue;
        }
        EXPECT_EQ(values.Hr, 100);
        for (int k = 2; k <= 4; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(fw::O_(16, k), 1500);
            EXPECT_EQ(fw::O_(15, k), 477);
            EXPECT_EQ(fw::O_(17, k), 270);
            const double load = fw::O_(14, k) * fw::O_(12, k) * 270.0 * 270 / 7350;
            EXPECT_NEAR(fw::O_(18, k), load, load * 5e-3);
        }
        for (int r = 1; r <= 28; ++r)
            for (int k = 1; k <= 4; ++k) EXPECT_TRUE(std::isfinite(fw::O_(r, k))) << r << ", " << k;
    }
}

TEST_F(MainWindow, OtherLifeIsTypedInTenThousands) {
    menu(2);
    click("optLife", 0);
    EXPECT_EQ(focusName(), "txtLife(-1)");
    enter("txtLife", -1, "");
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "txtInp_KeyPress");
    enter("txtLife", -1, "20");
    EXPECT_FLOAT_EQ(values.Life_min, 0.2f);
    EXPECT_EQ(fw::nCALC, 2);
}

// Refused rows: a message, the row focused again, the last table intact.
TEST_F(MainWindow, BadRowsAreRefusedAndTheTableStays) {
    menu(2);
    // clang-format off
    struct { std::string text; int answer; bool taken; } cases[] = {
        {"0",     svc::kAnswerOk,     false},
        {"-5",    svc::kAnswerOk,     false},
        {"1e39",  svc::kAnswerOk,     false},
        {"20000", svc::kAnswerCancel, false},
    };
    // clang-format on
    for (const auto& c : cases) {
        services().boxes.clear();
        services().answers = {c.answer};
        row(1, c.text);
        EXPECT_EQ(prompts().size(), 1u) << c.text;
        EXPECT_EQ(values.Fw, 500) << c.text;
        EXPECT_EQ(fw::O_(1, 1), 6304) << c.text;
        EXPECT_EQ(focusName(), "txtInp(1)") << c.text;
    }
}

TEST_F(MainWindow, ReferencePagesLookTheSameWhateverWasEntered) {
    menu(4);
    const auto readMe = pq::texts(fw::Form_Read_Me);
    EXPECT_TRUE(pq::hasText(fw::Form_Read_Me, "           片持ちピン　     　　"));
    fw::Form_Read_Me.unload();
    Form1.show();
    menu(2);
    menu(4);
    EXPECT_EQ(pq::texts(fw::Form_Read_Me), readMe);
    fw::Form_Read_Me.unload();
    Form1.show();
    menu(5);
    // The sheet's rows are the catalog rows the bare-bearing check reads.
    const auto rows = ball::data6300Rows();
    ASSERT_EQ(rows.size(), 21u);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_TRUE(pq::hasText(fw::Form_Read_Me, rows[k])) << rows[k];
        int No = 0, d = 0, D = 0, B = 0;
        ASSERT_EQ(std::sscanf(std::string(rows[k]).c_str(), "%d %d %d %d", &No, &d, &D, &B), 4);
        const int j = static_cast<int>(k) + 1;
        EXPECT_EQ(catalogs::BeaBa63_(j, 1), No);
        EXPECT_EQ(catalogs::BeaBa63_(j, 2), d);
        EXPECT_EQ(catalogs::BeaBa63_(j, 3), D);
        EXPECT_EQ(catalogs::BeaBa63_(j, 4), B);
    }
    EXPECT_TRUE(pq::hasText(fw::Form_Read_Me, "L10 = 10^n         (累積破壊確率 10(%) の 許容 総回転数)"));
    EXPECT_TRUE(pq::hasText(fw::Form_Read_Me, "外輪寿命の計算式 (ﾒｰｶｰの貴重なﾃﾞ-ﾀです)"));
}

}  // namespace

namespace {

// A control's box on the page (a contained one inside its frame).
struct Area {
    double left, top, right, bottom;
};
Area areaOf(const pm::Control& c) {
    double left = c.left(), top = c.top();
    if (!c.container().empty())
        if (const pm::Control* frame = Form1.find(c.container(), c.containerIndex())) {
            left += frame->left();
            top += frame->top();
        }
    return {left, top, left + c.width(), top + c.height()};
}
bool overlap(const Area& a, const Area& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A changed condition after a calculation asks for its factor with the
// reference box of the factors: the box stands clear of the result table
// and of every frame, and the four factors of the shock class stand in
// their frame clear of the contact-width frame below it.
TEST_F(MainWindow, FactorChoiceCoversNothing) {
    menu(2);
    click("optEf0", 3);
    const pm::Control& box = ctl("fraRef");
    ASSERT_TRUE(box.visible());
    const Area ref = areaOf(box);
    // The result table starts at x 70: the box is right of the frame line.
    EXPECT_GE(ref.left, 204.26);
    for (const pm::Primitive& p : pq::drawn(Form1, pq::Kind::Text))
        EXPECT_FALSE(overlap(ref, {p.x1, p.y1, p.x1 + 1, p.y1 + 1})) << p.text;
    const Area contact = areaOf(ctl("fraBwe"));
    for (int i = 1; i <= 4; ++i) {
        const Area option = areaOf(ctl("optEf3", i));
        const Area frame = areaOf(ctl("fraEf", 3));
        EXPECT_LE(option.bottom, frame.bottom) << i;
        EXPECT_FALSE(overlap(option, contact)) << i;
    }
    EXPECT_FALSE(overlap(areaOf(ctl("fraEf", 3)), contact));
}

}  // namespace
