// Mass and inertia of the parts of a turntable about its swivel axis.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fw/tables.h"
#include "svc/headless.h"
#include "svc/services.h"
#include "swivel_inertia/swivel_inertia.h"

namespace {

using namespace swivel_inertia;

svc::HeadlessServices& services() { return static_cast<svc::HeadlessServices&>(svc::services()); }

struct Row {
    int section;
    float count, gravity;
    const char* axis;
    float x, y, d1, d2, d3, length, pieceMass;
};

void load(const std::vector<Row>& rows) {
    fw::D_(0, 0) = static_cast<float>(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        const Row& r = rows[k];
        fw::D_(i, 0) = static_cast<float>(r.section);
        fw::D_(i, 1) = r.count;
        fw::D_(i, 2) = r.gravity;
        fw::D_Txt(i, 3) = r.axis;
        fw::D_(i, 4) = r.x;
        fw::D_(i, 5) = r.y;
        fw::D_(i, 7) = r.d1;
        fw::D_(i, 8) = r.d2;
        fw::D_(i, 9) = r.d3;
        fw::D_(i, 10) = r.length;
        fw::D_(i, 11) = r.pieceMass;
    }
}

struct Results {
    float gravity, mass, Jc, J;
};
Results results(int i) { return {fw::D_(i, 2), fw::D_(i, 11), fw::D_(i, 12), fw::D_(i, 13)}; }

// The worked parts: each row alone, results to 3 significant digits.
TEST(KanseiMo4SI, WorkedPartsComeOutAsGiven) {
    struct Case {
        Row row;
        Results expected;
    };
    // clang-format off
    const Case cases[] = {
        // A suction pad: a round bar of unknown material, one piece of 2.5 kg.
        {{kRoundBar,      1, 0,    "Z", 250, 300, 120,  0,    0,   50,   2.5f}, {4.42f, 2.5f,  .0045f, .386f}},
        {{kRectangle,     1, 2.7f, "X", 700, 700, 4.5f, 1000, 0,   1200, 0},    {2.7f,  14.6f, 2.96f,  17.3f}},
        {{kRectanglePipe, 1, 7.85f,"Z", 0,   0,   100,  40,   4.5f, 940, 0},    {7.85f, 8.7f,  .0125f, .0125f}},
        {{kRectanglePipe, 1, 7.85f,"X", 0,   0,   100,  40,   4.5f, 940, 0},    {7.85f, 8.7f,  .643f,  .643f}},
    };
    // clang-format on
    for (const Case& c : cases) {
        load({c.row});
        Kansei_Mo_4_SI(1);
        const Results r = results(1);
        EXPECT_FLOAT_EQ(r.gravity, c.expected.gravity) << c.row.section << c.row.axis;
        EXPECT_FLOAT_EQ(r.mass, c.expected.mass) << c.row.section << c.row.axis;
        EXPECT_FLOAT_EQ(r.Jc, c.expected.Jc) << c.row.section << c.row.axis;
        EXPECT_FLOAT_EQ(r.J, c.expected.J) << c.row.section << c.row.axis;
    }
    EXPECT_TRUE(services().boxes.empty());
}

// The plate by the closed form in metres: J = m (B^2 + L^2) / 12 + m r^2.
TEST(KanseiMo4SI, PlateAgreesWithTheClosedForm) {
    load({{kRectangle, 1, 2.7f, "X", 700, 700, 4.5f, 1000, 0, 1200, 0}});
    Kansei_Mo_4_SI(1);
    const double m = 2.7e3 * 0.0045 * 1.0 * 1.2;
    const double J = m * (1.0 * 1.0 + 1.2 * 1.2) / 12 + m * (0.7 * 0.7 + 0.7 * 0.7);
    EXPECT_NEAR(fw::D_(1, 11), m, m * 5e-3);
    EXPECT_NEAR(fw::D_(1, 13), J, J * 5e-3);
}

// A part lying across the swivel axis: X and Y are the same for round
// sections, not for rectangular ones; a pipe by D^2 + d^2.
TEST(KanseiMo4SI, AxesXAndYDifferOnlyForRectangles) {
    for (const int s : {kRoundBar, kRoundPipe, kRectangle, kRectanglePipe}) {
        const float d2 = s == kRoundBar ? 0 : s == kRoundPipe ? 10 : 60;
        const float d3 = s == kRectanglePipe ? 5 : 0;
        load({{s, 2, 7.85f, "X", 100, 0, 200, d2, d3, 1000, 0}, {s, 2, 7.85f, "Y", 100, 0, 200, d2, d3, 1000, 0}});
        Kansei_Mo_4_SI(1);
        EXPECT_EQ(fw::D_(1, 11), fw::D_(2, 11)) << s;
        if (s <= kRoundPipe)
            EXPECT_EQ(fw::D_(1, 12), fw::D_(2, 12)) << s;
        else
            EXPECT_NE(fw::D_(1, 12), fw::D_(2, 12)) << s;
    }
    // Standing along the swivel axis a pipe is m (D^2 + d^2) / 8, metres.
    load({{kRoundPipe, 1, 7.85f, "Z", 0, 0, 200, 10, 0, 1000, 0}});
    Kansei_Mo_4_SI(1);
    const double m = 7.85e3 * 3.14159265358979 / 4 * (0.2 * 0.2 - 0.18 * 0.18) * 1.0;
    EXPECT_NEAR(fw::D_(1, 12), m * (0.04 + 0.0324) / 8, 1e-3 * m * (0.04 + 0.0324) / 8);
}

// The first failing row stops the work there, with its message; the rows
// before it are done, it and the rows after it are left as they were.
TEST(KanseiMo4SI, FailingRowStopsWithItsMessage) {
    struct Case {
        Row bad;
        const char* message;
    };
    // clang-format off
    const Case cases[] = {
        {{0,              1, 7.85f, "Z", 0, 0, 100, 0,  0,  100, 0}, "断面形状が 指定されていない"},
        {{5,              1, 7.85f, "Z", 0, 0, 100, 0,  0,  100, 0}, "断面形状が 指定されていない"},
        {{kRoundBar,      0, 7.85f, "Z", 0, 0, 100, 0,  0,  100, 0}, "個数　が ｲﾝﾌﾟｯﾄされていない"},
        {{kRoundBar,      1, 0,     "Z", 0, 0, 100, 0,  0,  100, 0}, "比重も単重も ｲﾝﾌﾟｯﾄされていない"},
        {{kRoundBar,      1, 7.85f, " ", 0, 0, 100, 0,  0,  100, 0}, "図形軸　が ｲﾝﾌﾟｯﾄされていない"},
        {{kRoundBar,      1, 7.85f, "W", 0, 0, 100, 0,  0,  100, 0}, "図形軸　が ｲﾝﾌﾟｯﾄされていない"},
        {{kRoundPipe,     1, 7.85f, "Z", 0, 0, 100, 0,  0,  100, 0}, "断面寸法が ｲﾝﾌﾟｯﾄされていない"},
        {{kRectanglePipe, 1, 7.85f, "Z", 0, 0, 100, 50, 0,  100, 0}, "断面寸法が ｲﾝﾌﾟｯﾄされていない"},
        {{kRoundBar,      1, 7.85f, "Z", 0, 0, 100, 0,  0,  -10, 0}, "長さが ｲﾝﾌﾟｯﾄされていない"},
        {{kRoundPipe,     1, 7.85f, "Z", 0, 0, 100, 50, 0,  100, 0}, "板厚 が 外径 の 1/2 以上 です"},
        {{kRectanglePipe, 1, 7.85f, "Z", 0, 0, 100, 40, 20, 100, 0}, "板厚 が Ｈ 又は Ｂ の 1/2 以上 です"},
    };
    // clang-format on
    const Row good{kRoundBar, 1, 7.85f, "Z", 100, 0, 100, 0, 0, 100, 0};
    for (const Case& c : cases) {
        services().boxes.clear();
        load({good, good, c.bad, good});
        fw::D_(3, 11) = fw::D_(4, 11) = -1;
        Kansei_Mo_4_SI(1);
        ASSERT_EQ(services().boxes.size(), 1u) << c.message;
        EXPECT_EQ(services().boxes[0].prompt, c.message);
        EXPECT_EQ(services().boxes[0].title, "Sub Kansei_Mo_4_SI");
        EXPECT_EQ(services().boxes[0].style, svc::kOkOnly | svc::kExclamation);
        EXPECT_GT(fw::D_(1, 11), 0) << c.message;
        EXPECT_GT(fw::D_(2, 13), 0) << c.message;
        EXPECT_EQ(fw::D_(3, 11), -1) << c.message;
        EXPECT_EQ(fw::D_(4, 11), -1) << c.message;
    }
}

// A second call on the list it wrote: the derived specific gravity is then
// read as given, and the results stay (within its rounding).
TEST(KanseiMo4SI, SecondCallGivesTheSameResults) {
    load({{kRoundBar, 1, 0, "Z", 250, 300, 120, 0, 0, 50, 2.5f},
          {kRectanglePipe, 3, 7.85f, "X", 700, 300, 100, 40, 4.5f, 940, 0}});
    Kansei_Mo_4_SI(1);
    const Results first[] = {results(1), results(2)};
    Kansei_Mo_4_SI(1);
    for (int i = 1; i <= 2; ++i) {
        const Results again = results(i);
        EXPECT_EQ(again.gravity, first[i - 1].gravity);
        EXPECT_NEAR(again.mass, first[i - 1].mass, first[i - 1].mass * 2e-3);
        EXPECT_NEAR(again.J, first[i - 1].J, first[i - 1].J * 2e-3);
    }
    EXPECT_TRUE(services().boxes.empty());
}

TEST(WallRefusal, HalfTheOuterSizeOrMoreIsRefused) {
    struct Case {
        int section;
        float d1, d2, d3;
        bool refused;
    };
    for (const Case c : {Case{kRoundPipe, 100, 49.9f, 0, false}, Case{kRoundPipe, 100, 50, 0, true},
                         Case{kRectanglePipe, 100, 40, 19.9f, false}, Case{kRectanglePipe, 100, 40, 20, true},
                         Case{kRectanglePipe, 40, 100, 20, true}, Case{kRoundBar, 100, 500, 500, false},
                         Case{kRectangle, 10, 500, 500, false}})
        EXPECT_EQ(!wallRefusal(c.section, c.d1, c.d2, c.d3).empty(), c.refused) << c.section << " " << c.d3;
}

}  // namespace
