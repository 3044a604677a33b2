/*
 * Checks how a duration in seconds is split into hours, minutes and seconds, how it is put into
 * text, and how the clock is read as seconds and as a day number. Sec_HMS leaves its parts to be
 * read back through HMS_Tbl(1) to HMS_Tbl(3), so the reads belong before the next call.
 */
#include "fw/time_text.h"

#include <gtest/gtest.h>

#include "svc/headless.h"

namespace {

TEST(SecHms, SplitsWholeSeconds) {
    const struct {
        double s;
        float h, m, sec;
        // clang-format off
    } cases[] = {
        {3660, 1, 1, 0},  // 1 h 1 min 0 s (single precision gave 0 min 59 s)
        {45, 0, 0, 45},   {3600, 1, 0, 0},   {3599.9, 0, 59, 59}, {86399, 23, 59, 59},
        {7322, 2, 2, 2},  {-3660, -1, -1, 0}, {0, 0, 0, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Fractions are dropped, not rounded: 3599.9 gives 59 min 59 s. A negative duration
        // carries its sign into each part that is not zero.
        fw::Sec_HMS(c.s);
        EXPECT_EQ(fw::HMS_Tbl(1), c.h) << c.s;
        EXPECT_EQ(fw::HMS_Tbl(2), c.m) << c.s;
        EXPECT_EQ(fw::HMS_Tbl(3), c.sec) << c.s;
    }
    fw::Sec_HMS(1e30);  // far beyond any duration: no overflow
    EXPECT_GT(fw::HMS_Tbl(1), 0);
}

TEST(StrHms, ShowsOnlyTheUnitsTheDurationNeeds) {
    EXPECT_EQ(fw::Str_HMS("T", 45), "T = 45 秒");
    EXPECT_EQ(fw::Str_HMS("T", 0), "T = 0 秒");
    EXPECT_EQ(fw::Str_HMS("T", 65), "T = 1 分  5 秒");
    // Once hours are shown, zero minutes and seconds are shown as well.
    EXPECT_EQ(fw::Str_HMS("T", 3600), "T = 1 時間  0 分  0 秒");
    EXPECT_EQ(fw::Str_HMS("計算時間", 3660), "計算時間 = 1 時間  1 分  0 秒");
}

TEST(Clock, SecondsSinceMidnightAndDaySerial) {
    svc::ScopedHeadless h;
    h->start = svc::DateTime{2026, 12, 16, 10, 0, 30, 0.5};
    // 10 * 3600 + 30 + 0.5 = 36030.5, which a float holds exactly, so an exact comparison works.
    EXPECT_EQ(fw::Now_Sec(), 36030.5f);
    // 2026-12-16 is day 46372 after 1899-12-30.
    EXPECT_DOUBLE_EQ(fw::Abs_Day(), 46372 + 36030.5 / 86400.0);
}

}  // namespace
