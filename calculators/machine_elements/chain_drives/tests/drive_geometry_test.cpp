/*
 * Checks the chain length and sprocket calculations against formulas worked out in the tests. The
 * calculations read their inputs from one global drive record and write their results back into
 * it, so each test fills the record, calls Chain_Links or Chain_Drive_Calc and then reads the
 * fields. The record outlives a test, so each test sets the inputs it depends on. In the
 * Chain_Links tests, message boxes are collected by the headless services, which lets a refusal be
 * told from an accepted input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "chain_drives/drive_geometry.h"
#include "svc/headless.h"

namespace {

using chain_drives::Chain_Drive_Calc;
using chain_drives::Chain_Links;
using chain_drives::drive;

// Sets just the four inputs that Chain_Links(1) is tested with; L and the other fields keep what
// an earlier call left.
void setDrive(float P, float z1, float z2, float C) {
    drive.P = P;
    drive.z1 = z1;
    drive.z2 = z2;
    drive.C = C;
}

TEST(ChainLinks, EvenLinkCountAndItsCentreDistance) {
    svc::ScopedHeadless services;
    setDrive(12.7f, 13, 27, 300);
    ASSERT_TRUE(Chain_Links(1));
    // The exact 67.454 links go up to the even number 68, and the centre distance is worked back
    // from 68, which moves it from 300 to about 303.5.
    EXPECT_EQ(drive.L, 68);
    EXPECT_NEAR(drive.C, 303.5, 0.05);
    // closed forms: exact links 67.454; centre distance with 8/pi^2 and 8/9.86
    const double Cp = 300 / 12.7, exact = 20 + 2 * Cp + std::pow(14 / (2 * M_PI), 2) / Cp;
    EXPECT_NEAR(exact, 67.454, 0.001);
    // 96 is 2 x 68 - (13 + 27) and 14 is the tooth difference; k is a parameter because the
    // expected result uses 9.86 in place of pi squared.
    const auto centre = [](double k) { return 12.7 / 8 * (96 + std::sqrt(96.0 * 96 - k * 14 * 14)); };
    EXPECT_NEAR(centre(8 / (M_PI * M_PI)), 303.481, 0.001);
    EXPECT_NEAR(centre(8 / 9.86), 303.479, 0.001);
    EXPECT_NEAR(drive.C, centre(8 / 9.86), 0.001);
    EXPECT_TRUE(services->boxes.empty());
}

TEST(ChainLinks, EqualToothCounts) {
    svc::ScopedHeadless services;
    struct Case {
        float P, z, C, L;
    };
    // Equal counts drop the tooth difference term: 17 + 2 x 400 / 19.05 = 58.99 links become 60,
    // and C = 19.05 x (120 - 34) / 4 = 409.575.
    const Case cases[] = {{12.7f, 20, 300, 68}, {25.4f, 15, 500, 56}, {19.05f, 17, 400, 60}};
    for (const Case& c : cases) {
        setDrive(c.P, c.z, c.z, c.C);
        ASSERT_TRUE(Chain_Links(1));
        EXPECT_EQ(drive.L, c.L) << c.C;
        EXPECT_NEAR(drive.C, c.P * (2 * c.L - 2 * c.z) / 4, 1e-3) << c.C;
        EXPECT_GE(drive.C, c.C);
    }
}

TEST(ChainLinks, RefusedValuesLeaveTheDrive) {
    svc::ScopedHeadless services;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float bad[][4] = {{0, 13, 27, 300},      {12.7f, 13, 27, 0}, {12.7f, 0, 27, 300},
                            {-12.7f, 13, 27, 300}, {nan, 13, 27, 300}, {12.7f, 13, 27, nan}};
    for (const auto& b : bad) {
        setDrive(b[0], b[1], b[2], b[3]);
        // A marker value: a refused call must leave it as it is.
        drive.L = 5;
        EXPECT_FALSE(Chain_Links(1));
        EXPECT_EQ(drive.L, 5);
        ASSERT_FALSE(services->boxes.empty());
        EXPECT_EQ(services->boxes.back().title, "Sub Chain_Links");
    }
}

TEST(ChainLinks, OtherModesFromTheDirectionOfPAndAPlus2B) {
    svc::ScopedHeadless services;
    drive.P = 10;
    drive.A = 2;
    drive.B = 4;  // (10, 10): 45 degrees
    ASSERT_TRUE(Chain_Links(2));
    // The result is 180 over the direction in degrees, counted from 0 to 360: 45 gives 4, and 315
    // rather than -45 gives 0.571.
    EXPECT_NEAR(drive.L, 4, 1e-5);
    drive.A = -20;
    drive.B = 5;  // (10, -10): 315 degrees
    ASSERT_TRUE(Chain_Links(0));
    EXPECT_NEAR(drive.L, 180.0 / 315, 1e-5);
    EXPECT_TRUE(services->boxes.empty());
    // a direction of 0 (and the zero vector) is answered, not divided by
    for (float P : {10.0f, 0.0f}) {
        drive.P = P;
        drive.A = 0;
        drive.B = 0;
        drive.L = 5;
        EXPECT_FALSE(Chain_Links(3));
        EXPECT_EQ(drive.L, 5);
    }
    EXPECT_EQ(services->boxes.size(), 2u);
}

TEST(ChainDriveCalc, OutsideDiametersAndFurtherValues) {
    setDrive(12.7f, 13, 27, 0);
    drive.kW = 2;
    drive.V = 60;
    drive.Fd = 300;
    drive.DpLoad = 200;
    drive.e = 0.9f;
    drive.Na = 40;
    drive.Nb = 60;
    drive.Lx = 3;
    drive.K = 1.5f;
    drive.w = 0.64f;
    drive.Cx = 2;
    Chain_Drive_Calc();
    EXPECT_NEAR(drive.Do1, 12.7 * (0.6 + 1 / std::tan(M_PI / 13)), 1e-3);
    EXPECT_NEAR(drive.Do2, 12.7 * (0.6 + 1 / std::tan(M_PI / 27)), 1e-3);
    EXPECT_NEAR(drive.tensionFromPower, 204, 1e-3);                // 6120 x 2 / 60
    EXPECT_NEAR(drive.torqueAtEfficiency, 33.3333, 1e-3);          // 300 x 200 / (2000 x 0.9)
    EXPECT_NEAR(drive.meanCountLength, 1.5, 1e-5);                 // 100 / 200 x 3
    EXPECT_NEAR(drive.lengthPerTorqueA, 40 * 0.9 / 10 * 3, 1e-4);  // 10.8
    EXPECT_NEAR(drive.lengthPerTorqueB, 60 * 0.9 / 10 * 3, 1e-4);  // 16.2
    EXPECT_NEAR(drive.tensionWithSag, 300 * 1.5 + 2.1 * 0.64 * 2 * 0.14, 1e-3);

    // zero until set: no division by zero, every further value 0
    drive = {};
    drive.P = 12.7f;
    // Two teeth would give 12.7 x (0.6 + cot 90 degrees) = 7.62 by the formula above, so the
    // expected 0 shows that this count is answered without it.
    drive.z1 = 2;
    Chain_Drive_Calc();
    EXPECT_EQ(drive.Do1, 0);
    for (float v : {drive.tensionFromPower, drive.torqueAtEfficiency, drive.meanCountLength, drive.lengthPerTorqueA,
                    drive.lengthPerTorqueB, drive.tensionWithSag})
        EXPECT_EQ(v, 0);
}

}  // namespace
