// The solvers' entry checks, defaults and load-row rules, edition by edition.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "beam_solvers/true_extremes.h"
#include "beam_units.h"
#include "fw/rounding.h"
#include "svc/headless.h"

namespace {

using beam_test::kGravity;
using beam_test::kSI;
using beam_test::Units;

struct Solver {
    const char* name;
    const Units* units;
    bool cantilever;
    void call(float X) const { (cantilever ? units->Beam_45 : units->Beam_15)(X); }
    // A good beam: one point load in the span (or on the cantilever).
    void setGood() const {
        if (cantilever)
            beam_test::setBeam(*units, 0, 0, 1000, 500, {{1, 1000, 600, 0}});
        else
            beam_test::setBeam(*units, 300, 2000, 400, 500, {{1, 1000, 1100, 0}});
    }
};

const Solver k15SI{"Beam_15_SI", &kSI, false};
const Solver k45SI{"Beam_45_SI", &kSI, true};
const Solver k15G{"Beam_15", &kGravity, false};
const Solver k45G{"Beam_45", &kGravity, true};

// Every result a caller reads, as one list.
std::vector<float> results(const Units& u) {
    std::vector<float> v;
    for (fw::Table2<float>* t : {u.Shear_, u.Moment_, u.Defl_, u.Slope_, u.React_})
        for (int i = 0; i <= 2; ++i)
            for (int j = 0; j <= 5; ++j) v.push_back((*t)(i, j));
    v.push_back(beam_si::Moment_max);
    v.push_back(beam_si::Defl_max);
    return v;
}

struct Refusal {
    const Solver* solver;
    std::function<void()> spoil;
    const char* prompt;
    const char* title;
};

class EntryChecks : public ::testing::Test {
protected:
    svc::ScopedHeadless services;
};

// A refused call shows its one message and leaves every result as the
// previous call left it; where two checks fail, the edition's order decides.
TEST_F(EntryChecks, RefusalsKeepThePreviousResults) {
    // clang-format off
    const std::vector<Refusal> cases{
        {&k15SI, [] { beam_si::U24 = 0; }, "U24 = 0", "Sub Beam_15_SI"},
        {&k15SI, [] { beam_si::Ix24 = 0; }, "Ix24 = 0", "Sub Beam_15_SI"},
        {&k15SI, [] { fw::Ei_MAX = 0; }, "Ei_max = 0", "Sub Beam_15_SI"},
        {&k15SI, [] { fw::E_(1, 1) = 0; }, "自重を含めて  負荷 = 0", "Sub Beam_15_SI"},
        {&k15SI, [] { beam_si::U24 = 0; fw::Ei_MAX = 0; }, "U24 = 0", "Sub Beam_15_SI"},
        {&k45SI, [] { beam_si::U45 = 0; }, "U45 = 0", "Sub Beam_45_SI"},
        {&k45SI, [] { beam_si::Ix45 = 0; }, "Ix45 = 0", "Sub Beam_45_SI"},
        {&k45SI, [] { fw::Ei_MAX = 0; }, "Ei_max = 0", "Sub Beam_45_SI"},
        {&k45SI, [] { fw::E_(1, 1) = 0; }, "自重を含めて  負荷 = 0", "Sub Beam_45_SI"},
        {&k15G, [] { beam_g::YM = 30000; }, "ﾔﾝｸﾞ率 が 30000", "Sub Beam_15"},
        {&k15G, [] { beam_g::U24 = 0; }, "U24 = 0", "Sub Beam_15"},
        {&k15G, [] { beam_g::Ix24 = 0; }, "Ix24 = 0", "Sub Beam_15"},
        {&k15G, [] { beam_g::U24 = 0; fw::Ei_MAX = 0; }, "Ei_max = 0", "Sub Beam_15"},
        {&k45G, [] { beam_g::U45 = 0; }, "U45 = 0", "Sub Beam_45"},
        {&k45G, [] { beam_g::Ix45 = 0; }, " Ix45 = 0", "Sub Beam_45"},
        {&k45G, [] { fw::Ei_MAX = 0; }, "Ei_max = 0", "Sub Beam_45"},
        {&k45G, [] { fw::Ei_MAX = -2; }, "Ei_max = -2", "Sub Beam_45"},
    };
    // clang-format on
    for (const Refusal& c : cases) {
        c.solver->setGood();
        c.solver->call(500);
        const std::vector<float> before = results(*c.solver->units);
        ASSERT_NE(before[0] + before[40], 0.0f);
        services->boxes.clear();
        c.spoil();
        c.solver->call(700);
        ASSERT_EQ(services->boxes.size(), 1u) << c.solver->name << ": " << c.prompt;
        EXPECT_EQ(services->boxes[0].prompt, c.prompt) << c.solver->name;
        EXPECT_EQ(services->boxes[0].title, c.title) << c.solver->name;
        EXPECT_EQ(results(*c.solver->units), before) << c.solver->name << ": " << c.prompt;
    }
}

// The modulus each edition takes, and writes back.
TEST_F(EntryChecks, ModulusRules) {
    struct Row {
        const Solver* solver;
        float given, taken;
    };
    for (const Row& r : std::vector<Row>{{&k15SI, 205990, 206000},
                                         {&k15SI, 0, 206000},
                                         {&k45SI, 209900, 210000},
                                         {&k15G, 20004, 20000},
                                         {&k15G, 249, 21000},
                                         {&k15G, -5, 21000},
                                         {&k45G, 0, 21000},
                                         {&k45G, 100, 100},
                                         {&k45G, 50000, 50000}}) {
        r.solver->setGood();
        *r.solver->units->YM = r.given;
        r.solver->call(0);
        EXPECT_EQ(*r.solver->units->YM, r.taken) << r.solver->name << " " << r.given;
        EXPECT_TRUE(services->boxes.empty()) << r.solver->name << " " << r.given;
    }
}

// An SI modulus that rounds above 210000 ends the program after its message.
TEST_F(EntryChecks, SIModulusAboveLimitEndsTheProgram) {
    for (const Solver* s : {&k15SI, &k45SI}) {
        services->boxes.clear();
        s->setGood();
        beam_si::YM = 210500;
        EXPECT_THROW(s->call(0), svc::ProgramEnded) << s->name;
        ASSERT_EQ(services->boxes.size(), 1u);
        EXPECT_EQ(services->boxes[0].prompt, "ﾔﾝｸﾞ率 が 211000");
        EXPECT_EQ(services->boxes[0].title, s->cantilever ? "sub Beam_45_SI" : "sub Beam_15_SI");
    }
}

// SI overhang values below 0.1 cm^4 mean the span's; 0.2 is used as given.
TEST_F(EntryChecks, SIOverhangInertiaDefault) {
    auto tipDeflection = [](float Ix12) {
        beam_test::setBeam(kSI, 500, 2000, 0, 800, {{1, 1000, 0, 0}});
        beam_si::Ix12 = Ix12;
        beam_si::Beam_15_SI(0);
        return beam_si::Defl_(0, 1);
    };
    const float asSpan = tipDeflection(800);
    EXPECT_EQ(tipDeflection(0.05f), asSpan);
    EXPECT_EQ(beam_si::Ix12, 0.05f);  // the default is not stored
    EXPECT_LT(tipDeflection(0.2f), 10 * asSpan);
}

// Gravity units: a zero span value takes Ix for the call only, so a changed
// Ix changes the next result.
TEST_F(EntryChecks, GravitySpanInertiaFollowsIx) {
    beam_test::setBeam(kGravity, 0, 2000, 0, 0, {{1, 1000, 1000, 0}});
    beam_g::Ix = 1000;
    beam_g::Beam_15(1000);
    const float first = beam_g::Defl_(0, 3);
    EXPECT_EQ(beam_g::Ix24, 0.0f);
    beam_g::Ix = 2000;
    beam_g::Beam_15(1000);
    EXPECT_TRUE(beam_test::near(beam_g::Defl_(0, 3), first / 2)) << beam_g::Defl_(0, 3);
    EXPECT_TRUE(services->boxes.empty());
}

// A row of no kind: skipped silently in SI; reported in gravity units, where
// the two-support solver also ends the call at it with row 0 left at 0.
TEST_F(EntryChecks, RowsOfNoKind) {
    const std::vector<beam_test::LoadRow> withRow2{{1, 1000, 600, 0}, {7, 500, 900, 0}, {1, 800, 300, 0}};
    const std::vector<beam_test::LoadRow> withEmptyRow2{{1, 1000, 600, 0}, {0, 0, 0, 0}, {1, 800, 300, 0}};

    beam_test::setBeam(kSI, 0, 2000, 0, 500, {{1, 1000, 600, 0}, {1, 800, 300, 0}});
    beam_si::Beam_15_SI(700);
    const float siTwoLoads = beam_si::Moment_(0, 0);
    beam_test::setBeam(kSI, 0, 2000, 0, 500, withRow2);
    beam_si::Beam_15_SI(700);
    EXPECT_EQ(beam_si::Moment_(0, 0), siTwoLoads);
    EXPECT_EQ(beam_si::Moment_(2, 0), 0.0f);
    EXPECT_TRUE(services->boxes.empty());

    beam_test::setBeam(kGravity, 0, 2000, 0, 500, withEmptyRow2);
    beam_g::Beam_15(700);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].prompt, "in Beam_15     E_(i, 0)に Typ が指定してない");
    EXPECT_NE(beam_g::Moment_(1, 0), 0.0f);
    for (fw::Table2<float>* t : {&beam_g::Shear_, &beam_g::Moment_, &beam_g::Defl_, &beam_g::Slope_, &beam_g::React_})
        for (int j = 0; j <= 5; ++j) EXPECT_EQ((*t)(0, j), 0.0f);

    services->boxes.clear();
    beam_test::setBeam(kGravity, 0, 2000, 0, 500, withRow2);
    beam_g::Beam_15(700);
    ASSERT_EQ(services->boxes.size(), 2u);
    EXPECT_EQ(services->boxes[0].prompt, "Typ   E_(2, 0) =7");
    EXPECT_EQ(services->boxes[0].title, "Sub Beam_15");

    services->boxes.clear();
    beam_test::setBeam(kGravity, 0, 0, 1000, 500, withRow2);
    beam_g::Beam_45(700);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].prompt, "E_(2, 0) =7");
    EXPECT_EQ(services->boxes[0].title, "Sub Beam_45");
    EXPECT_EQ(beam_g::Moment_(2, 1), 0.0f);
    EXPECT_EQ(beam_g::Moment_(0, 1), fw::Pround_Sig(beam_g::Moment_(1, 1) + beam_g::Moment_(3, 1), 3));
}

// More than 30 load rows: the gravity two-support solver lowers the count
// to 30; the others keep it and take rows 1..30 (the result tables' rows).
TEST_F(EntryChecks, LoadCountAboveThirty) {
    for (const Solver* s : {&k15SI, &k45SI, &k15G, &k45G}) {
        s->setGood();
        for (int i = 2; i <= 40; ++i) {  // 10 at x = 100: on the left overhang of the span
            fw::E_(i, 0) = 1;
            fw::E_(i, 1) = 10;
            fw::E_(i, 2) = 100;
        }
        fw::Ei_MAX = 40;
        s->call(0);
        EXPECT_EQ(fw::Ei_MAX, s == &k15G ? 30 : 40) << s->name;
        EXPECT_EQ((*s->units->React_)(30, s->cantilever ? 1 : 2), s->cantilever ? 10.0f : 11.0f) << s->name;
        EXPECT_TRUE(services->boxes.empty()) << s->name;
    }
}

// The SI solvers lay the own weight over the whole beam (and write where),
// and the SI cantilever leaves Shear_ as it was.
TEST_F(EntryChecks, SIOwnWeightRow) {
    beam_test::setBeam(kSI, 200, 1600, 300, 1000, {{1, 0, 500, 0}});
    fw::E_(0, 1) = 3000;  // N/m
    fw::E_(0, 2) = 77;
    fw::E_(0, 3) = 5;
    beam_si::Beam_15_SI(0);
    EXPECT_EQ(beam_si::U15, 2100.0f);
    EXPECT_EQ(fw::E_(0, 2), 0.0f);
    EXPECT_EQ(fw::E_(0, 3), 2100.0f);
    EXPECT_NEAR(beam_si::React_(0, 2) + beam_si::React_(0, 4), 3 * 2100, 1);

    beam_si::Shear_(0, 0) = 123;
    beam_si::Shear_(4, 0) = 45;
    beam_si::U45 = 1000;
    beam_si::Beam_45_SI(0);
    EXPECT_EQ(fw::E_(0, 3), 1000.0f);
    EXPECT_EQ(beam_si::React_(0, 1), 3000.0f);
    EXPECT_EQ(beam_si::Shear_(0, 0), 123.0f);
    EXPECT_EQ(beam_si::Shear_(4, 0), 45.0f);
}

// Values no window lets through (not a number, infinite, negative lengths)
// give results that say so, never a crash or a hang.
TEST_F(EntryChecks, NonFiniteInputs) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const std::vector<std::function<void()>> spoilers{
        [&] { beam_si::U24 = nan; }, [&] { beam_si::U24 = inf; },  [&] { beam_si::U45 = -300; },
        [&] { beam_si::YM = nan; },  [&] { fw::E_(1, 2) = nan; },  [&] { fw::E_(1, 1) = inf; },
        [&] { fw::E_(1, 3) = -50; }, [&] { beam_si::Ix12 = nan; },
    };
    for (const Solver* s : {&k15SI, &k45SI}) {
        for (const auto& spoil : spoilers) {
            s->setGood();
            fw::E_(1, 0) = 2;
            fw::E_(1, 3) = 200;
            spoil();
            s->call(500);
            (void)(s->cantilever ? beam_si::Mend_45() : beam_si::Mend_15());
        }
    }
}

}  // namespace
