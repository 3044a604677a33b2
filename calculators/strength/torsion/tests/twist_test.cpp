/*
 * Checks the twist, stress, diameter and critical speed functions in four ways: a table of worked
 * cases with their side results, independent textbook formulas, the combined speed of a shaft with
 * masses, and the refusals with their messages. The functions under test read and write the global
 * tables fw::V_ and fw::D_, so each test first fills the cells it depends on. Messages are caught
 * by the headless services, whose list of boxes shows whether a call was refused.
 */
#include "torsion/twist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "fw/rounding.h"
#include "fw/tables.h"
#include "svc/headless.h"
#include "torsion/critical_speed.h"

namespace {

using torsion::kGravitational;
using torsion::kSI;

// GoogleTest builds a new fixture for each test, so the headless services, and the boxes they
// record, belong to one test alone.
class Twist : public ::testing::Test {
protected:
    svc::ScopedHeadless services;
};

// One case of the library: the call, its result and the V_ row-0 cells it
// must write (column, value); NaN marks a cell the call must leave alone.
struct Case {
    const char* what;
    // Kept as a function so that it runs inside the loop, after V_ has been refilled, and not
    // while the table is being built.
    std::function<float()> call;
    float result;
    // A cell listed with kUntouched must still hold that value after the call. Columns that are
    // not listed are not checked.
    std::vector<std::pair<int, float>> cells;
};

// Negative, so it cannot be mistaken for a rigidity, factor, length or weight that a call has
// written.
constexpr float kUntouched = -7;  // what V_ row 0 holds before each call

// clang-format off
const std::vector<Case>& cases() {
    // Some rows sit on a limit. The 100 x 1 strip has 2.03 / 100^0.762 + 2.85 = 2.91, so K1 is
    // floored at 3 and the stress is 1000 * 3 / 100 = 30. The pipe with H = 3T lies between the
    // twist's limit of 2T and the stress's 4T, so only its twist can stand here; the stress of the
    // same pipe is among the refusals.
    static const std::vector<Case> k{
        {"SI round bar stress",          [] { return torsion::MaruSt(kSI, 1000, 50); },        40.7f,  {{0, kUntouched}, {3, 15.4f}}},
        {"SI round bar twist",           [] { return torsion::MaruADegM(kSI, 1000, 50); },     1.18f,  {{0, 4.87e10f}, {3, 15.4f}}},
        {"SI round bar 500 N*m, D 40",   [] { return torsion::MaruSt(kSI, 500, 40); },         39.8f,  {}},
        {"SI round bar twist 500, 40",   [] { return torsion::MaruADegM(kSI, 500, 40); },      1.44f,  {}},
        {"SI round bar rad/mm",          [] { return torsion::MaruARadMm(kSI, 500, 40); },     2.51e-5f, {{0, 2e10f}}},
        {"grav round bar stress",        [] { return torsion::MaruSt(kGravitational, 50, 40); }, 3.98f, {}},
        {"grav round bar twist",         [] { return torsion::MaruADegM(kGravitational, 50, 40); }, 1.41f, {{0, 2.04e9f}}},
        {"SI stress diameter",           [] { return torsion::DSt(kSI, 500, 40); },            39.9f,  {}},
        {"SI twist diameter",            [] { return torsion::DADegM(kSI, 500, 1); },          43.8f,  {}},
        {"grav stress diameter",         [] { return torsion::DSt(kGravitational, 1, 5); },    10.1f,  {}},
        {"grav twist diameter",          [] { return torsion::DADegM(kGravitational, 1000, 0.25f); }, 130, {}},
        {"SI pipe stress",               [] { return torsion::PipeSt(kSI, 1000, 60, 50); },    45.5f,  {{3, 6.78f}}},
        {"SI pipe twist",                [] { return torsion::PipeADegM(kSI, 1000, 60, 50); }, 1.1f,   {{0, 5.23e10f}}},
        {"SI pipe rad/mm",               [] { return torsion::PipeARadMm(kSI, 1000, 60, 50); }, 1.91e-5f, {{0, 5.23e10f}, {3, 6.78f}}},
        {"grav pipe stress",             [] { return torsion::PipeSt(kGravitational, 100, 60, 50); }, 4.55f, {}},
        {"SI square bar stress",         [] { return torsion::KukeiSt(kSI, 100, 20, 20); },   61,     {{1, 4.88f}, {2, kUntouched}}},
        {"SI square bar twist",          [] { return torsion::KukeiARadMm(kSI, 100, 20, 20); }, 5.6e-5f, {{1, kUntouched}, {2, 7.112f}}},
        {"SI strip H/B 100, K1 floor",   [] { return torsion::KukeiSt(kSI, 1, 100, 1); },      30,     {{1, 3}}},
        {"SI strip H/B 100, K2",         [] { return torsion::KukeiADegM(kSI, 1, 100, 1); },   22.3f,  {{2, 3.093f}}},
        // 0.00785 * 50 * 10 is 3.92499... in binary: 3.92, as 14.915 gives 14.9.
        {"SI flat bar stress",           [] { return torsion::KukeiSt(kSI, 100, 50, 10); },    68.9f,  {{1, 3.445f}, {3, 3.92f}}},
        {"SI flat bar twist",            [] { return torsion::KukeiADegM(kSI, 100, 50, 10); }, 4.93f,  {{2, 3.412f}}},
        {"SI flat bar thickness first",  [] { return torsion::KukeiADegM(kSI, 100, 10, 50); }, 4.93f,  {{2, 3.412f}}},
        {"grav flat bar twist",          [] { return torsion::KukeiADegM(kGravitational, 10, 50, 10); }, 4.83f, {{2, 3.412f}}},
        {"SI rect pipe stress",          [] { return torsion::PipeCSt(kSI, 1000, 100, 100, 4.5f); }, 12.2f, {{0, 3.18e11f}, {1, 9080}, {2, 370}}},
        {"SI rect pipe twist",           [] { return torsion::PipeCADegM(kSI, 1000, 100, 100, 4.5f); }, .18f, {{0, 3.18e11f}}},
        {"grav rect pipe twist rad/mm",  [] { return torsion::PipeCARadMm(kGravitational, 100, 100, 100, 4.5f); }, 3.08e-6f, {}},
        {"SI rect pipe twist, H = 3T",   [] { return torsion::PipeCADegM(kSI, 100, 30, 60, 10); }, .317f, {}},
        {"shaft alone",                  [] { return torsion::Ncc_S(1500, 40); },             2150,   {}},
        {"one mass",                     [] { return torsion::Ncc_F(20, 1500, 500, 40); },    1460,   {}},
    };
    return k;
}
// clang-format on

TEST_F(Twist, LibraryCases) {
    for (const Case& c : cases()) {
        // Refilled before every call, so that a value left by the case before cannot pass for one
        // written by this case.
        for (int j = 0; j <= 3; ++j) fw::V_(0, j) = kUntouched;
        EXPECT_FLOAT_EQ(c.call(), c.result) << c.what;
        for (const auto& [column, value] : c.cells)
            EXPECT_FLOAT_EQ(fw::V_(0, column), value) << c.what << " " << column;
    }
    // One check for the whole table: no case may have shown a message.
    EXPECT_TRUE(services->boxes.empty());
}

// Independent closed forms: 16 T / (pi D^3), the twist 32 T / (pi G D^4),
// Bredt's thin-walled tube, the beam whirling speed and the spring-mass one.
TEST_F(Twist, ClosedForms) {
    const double pi = 3.141592653589793;
    // 500e3 is the torque in N*mm. The tolerance 0.05 is half a unit of the third digit, the most
    // that rounding 39.79 to 39.8 may add.
    EXPECT_NEAR(torsion::MaruSt(kSI, 500, 40), 16 * 500e3 / (pi * 40 * 40 * 40), 0.05);  // 39.79
    // The formula gives rad/mm; 180 / pi * 1000 turns it into the deg/m of MaruADegM.
    EXPECT_NEAR(torsion::MaruADegM(kSI, 500, 40), 32 * 500e3 / (pi * 79380 * std::pow(40, 4)) * 180 / pi * 1000,
                0.005);  // 1.44
    // The diameter a stress needs gives that stress back.
    EXPECT_NEAR(torsion::MaruSt(kSI, 500, torsion::DSt(kSI, 500, 40)), 40, 0.1);
    // The same round trip for the twist: the diameter found for 0.5 deg/m must give 0.5 back,
    // within the rounding of both calls.
    EXPECT_NEAR(torsion::MaruADegM(kGravitational, 80, torsion::DADegM(kGravitational, 80, 0.5f)), 0.5, 0.005);
    // Thin square tube: Bredt T / (2 Ae t) with the mid-line area.
    EXPECT_NEAR(torsion::PipeCSt(kSI, 1000, 100, 100, 4.5f), 1e6 / (2 * torsion::closedAe(100, 100, 4.5) * 4.5), 0.05);
    // Beam formula pi^2 sqrt(EI/(m L^4)) for steel, rpm: 2146 at span 1500, D 40.
    const double E = 206000e6, rho = 7850, d = 0.04, L = 1.5;
    const double I = pi * std::pow(d, 4) / 64, m = rho * pi * d * d / 4;
    // The root gives rad/s, and 60 / (2 pi) turns that into rpm.
    const double beam = pi * pi * std::sqrt(E * I / (m * std::pow(L, 4))) * 60 / (2 * pi);
    // Checks the hand formula against its known figure before the library is compared with it.
    EXPECT_NEAR(beam, 2146, 1);
    // Half a percent leaves room for the rounded constant and the 3 digits: 1.209e8 * 40 / 1500^2
    // = 2149.3 is given as 2150, against 2146 here.
    EXPECT_NEAR(torsion::Ncc_S(1500, 40), beam, 0.005 * beam);
    // Spring-mass: k = 3 E I L / (a^2 b^2), 1457.6 rpm for 20 kg at 500 of 1500.
    const double k = 3 * E * I * L / (0.5 * 0.5 * 1.0 * 1.0);
    // The mass sits on a shaft held at both ends, 0.5 m from one support and 1.0 m from the other,
    // the two lengths squared in k.
    const double spring = std::sqrt(k / 20) * 60 / (2 * pi);
    EXPECT_NEAR(spring, 1457.6, 0.5);
    // Ncc_F computes 1456.9 and gives 1460, which is 2.4 from the spring's speed where about 7 is
    // allowed.
    EXPECT_NEAR(torsion::Ncc_F(20, 1500, 500, 40), spring, 0.005 * spring);
}

// Dunkerley: the shaft with its 20 kg mass 1210 rpm; a mass as fast as the
// shaft alone gives the shaft's speed over root 2.
TEST_F(Twist, CombinedSpeed) {
    // Cell (0, 0) of D_ is the number of masses. Row i then holds the mass in column 1 and its
    // distance from a support in column 2.
    fw::D_(0, 0) = 1;
    fw::D_(1, 1) = 20;
    fw::D_(1, 2) = 500;
    // The squares of the reciprocals add up: 1 / 2150^2 + 1 / 1460^2 gives 1207.8, rounded to
    // 1210. Both speeds enter already rounded.
    EXPECT_FLOAT_EQ(torsion::NccTotal(1500, 40), 1210);

    // 1.209e8 * 40 / 1500^2 = 2149.3; the mass giving 2150 at mid-span of 1500.
    const float shaft = torsion::Ncc_S(1500, 40);
    // Ncc_F solved for the mass: 52570 * 1600 / 750^2 = 149.53, and 1500 * (149.53 / 2150)^2 is
    // about 7.26 kg.
    const float w = static_cast<float>(1500 * std::pow(52570.0 * 1600 / (750.0 * 750) / shaft, 2));
    fw::D_(1, 1) = w;
    fw::D_(1, 2) = 750;
    // The root 2 below holds only if both speeds are equal, so the test stops here if they are
    // not.
    ASSERT_FLOAT_EQ(torsion::Ncc_F(w, 1500, 750, 40), shaft);
    // Two equal terms under the root give 2150 / 1.4142 = 1520.3, so 1520.
    EXPECT_FLOAT_EQ(torsion::NccTotal(1500, 40), fw::Pround_Sig(shaft / std::sqrt(2.0), 3));
    EXPECT_TRUE(services->boxes.empty());

    // No masses: a notice, then the shaft alone.
    fw::D_(0, 0) = 0;
    // Row 1 of D_ still holds the last mass; with a count of 0 it must not be read. The notice
    // does not end the call, unlike the refusals.
    EXPECT_FLOAT_EQ(torsion::NccTotal(1500, 40), 2150);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].prompt, "単体負荷 個数 = 0");
    EXPECT_EQ(services->boxes[0].title, "Twist/Function NccTotal");
}

// Refusals: their message, and 0.
TEST_F(Twist, RefusedArguments) {
    // The prompts are compared character by character. A positive number has a space where a
    // negative one has its sign, hence "D = 50" but "D =-5".
    struct Refusal {
        std::function<float()> call;
        const char* prompt;
        const char* title;  // empty: the program's name
    };
    // clang-format off
    const Refusal refusals[] = {
        {[] { return torsion::MaruSt(kSI, 0, 50); },               "Tor = 0   D = 50",                              "Function MaruSt"},
        {[] { return torsion::MaruADegM(kSI, 10, -5); },           "Tor = 10   D =-5",                              "Function MaruADegM"},
        {[] { return torsion::PipeSt(kSI, 10, 50, 50); },          "直径が不適当   外径 = 50   内径 = 50",          ""},
        {[] { return torsion::PipeARadMm(kSI, 10, 0, 5); },        "Tor = 10   Doo = 0",                            "Function PipeARadMm"},
        {[] { return torsion::KukeiSt(kSI, 10, 0, 5); },           "Tor = 10   H = 0   B = 5",                      "Function KukeiSt"},
        {[] { return torsion::PipeCSt(kSI, 100, 30, 60, 10); },    "板厚が不適当  H = 30   B = 60   T = 10",        ""},
        {[] { return torsion::PipeCADegM(kSI, 100, 30, 60, 20); }, "板厚が不適当  H = 30   B = 60   T = 20",        ""},
        {[] { return torsion::PipeCARadMm(kSI, 100, 30, 60, 0); }, "Tor = 100   H = 30   B = 60   T = 0",           "Function PipeCARadMm"},
        {[] { return torsion::DSt(kSI, 0, 40); },                  "Tor = 0   St_max = 40",                         "Function DSt"},
        {[] { return torsion::DADegM(kGravitational, 5, 0); },     "Tor = 5   A_Deg_M = 0",                         "Function DADegM"},
        {[] { return torsion::Ncc_S(0, 40); },                     "L_mm = 0   D_mm = 40",                          "Function Ncc_S"},
        {[] { return torsion::Ncc_F(20, 1500, 1500, 40); },        "負荷 = 20   Ls = 1500   L1 = 1500   Ds = 40",  "Function Ncc_F"},
        {[] { return torsion::NccTotal(1500, 0); },                "Ls = 1500   Ds = 0",                            "Twist/Function NccTotal"},
    };
    // clang-format on
    for (const Refusal& r : refusals) {
        // Emptied for each call, so that the count of 1 below speaks of this call alone.
        services->boxes.clear();
        EXPECT_EQ(r.call(), 0.0f) << r.prompt;
        // Exactly one box: a refused call must not go on to a second message. ASSERT also stops
        // the test before boxes[0] is read from an empty list.
        ASSERT_EQ(services->boxes.size(), 1u) << r.prompt;
        EXPECT_EQ(services->boxes[0].prompt, r.prompt);
        // Where the title is the program's name it is not compared, only the prompt.
        if (*r.title) {
            EXPECT_EQ(services->boxes[0].title, r.title) << r.prompt;
        }
    }
    // A bad mass in the list: its message, and no combined speed.
    services->boxes.clear();
    fw::D_(0, 0) = 1;
    // A mass of 0 is refused by Ncc_F. NccTotal then returns 0 without a message of its own, so
    // the single box carries Ncc_F's title.
    fw::D_(1, 1) = 0;
    fw::D_(1, 2) = 500;
    EXPECT_EQ(torsion::NccTotal(1500, 40), 0.0f);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].title, "Function Ncc_F");
}

}  // namespace
