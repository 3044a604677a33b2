// The cheapest-section searches over the steel catalog, both kinds side by
// side.
#include "section_selection/section_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "beam_solvers/beam_si.h"
#include "catalogs/steel_catalog.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "svc/headless.h"

// Its own namespace: the binary compiles its test files together.
namespace section_search_test {
namespace {

using catalogs::CatalogTable;

struct Kind {
    const char* name;
    void (*search)(float&, float&, float&);
    bool cantilever;
    const char* title;  // of its messages ("" the program's own)
    int icon;
    const char* loadPrefix;
};

const Kind k15{"c_katakou_15", &section_selection::c_katakou_15, false, "c_katakou_15", svc::kCritical, ""};
const Kind k45{"c_katakou_45", &section_selection::c_katakou_45, true, "", svc::kOkOnly, "in c_katakou_45     "};

struct Load {
    float typ, value, pos, range;
};

// The window's Sample loads: two supports (1000 + 2000 + 500 mm) and the
// cantilever (1000 mm).
const std::vector<Load> kSample15{
    {2, 1000, 300, 2500}, {1, 5000, 0, 0}, {1, 10000, 2000, 0}, {2, 2000, 1200, 2000}, {3, 200, 1800, 0}};
const std::vector<Load> kSample45{
    {2, 1000, 150, 800}, {1, 5000, 500, 0}, {1, 7000, 700, 0}, {2, 2000, 200, 800}, {3, 200, 600, 0}};

class SectionSearch : public ::testing::Test {
protected:
    void SetUp() override { catalogs::Katakou_Data(); }

    static void setLoads(const std::vector<Load>& loads, int firstRow = 1) {
        int i = firstRow;
        for (const Load& l : loads) {
            fw::E_(i, 0) = l.typ;
            fw::E_(i, 1) = l.value;
            fw::E_(i, 2) = l.pos;
            fw::E_(i, 3) = l.range;
            ++i;
        }
        fw::Ei_MAX = static_cast<int16_t>(i - 1);
    }
    static void setSample(const Kind& k) {
        if (k.cantilever) {
            beam_si::U45 = 1000;
            setLoads(kSample45);
        } else {
            beam_si::U12 = 1000;
            beam_si::U24 = 2000;
            beam_si::U45 = 500;
            setLoads(kSample15);
        }
    }
    // One load on a plain span of 2000 mm, or a cantilever of 1000 mm.
    static void setOneLoad(const Kind& k, Load load) {
        if (k.cantilever) {
            beam_si::U45 = 1000;
        } else {
            beam_si::U12 = 0;
            beam_si::U24 = 2000;
            beam_si::U45 = 0;
        }
        setLoads({load});
    }
    static int rowOf(const CatalogTable& t, const catalogs::DesignationTable& names, const std::string& name) {
        for (int r = 1; r <= catalogs::itemCount(t); ++r)
            if (names(r, 1) == name) return r;
        return 0;
    }

    svc::ScopedHeadless services;
};

// Zero allowances are refused before anything changes; only the first one
// is named. The two-support search checks them before defaulting Sr_max,
// the cantilever search after.
TEST_F(SectionSearch, ZeroAllowances) {
    struct Row {
        const Kind* kind;
        float Sm, Y;
        const char* prompt;
    };
    for (const Row& r : std::vector<Row>{{&k15, 0, 0, "Sm_max = 0"},
                                         {&k15, 140, 0, "Y_max = 0"},
                                         {&k45, 0, 0, "Sm_max = 0"},
                                         {&k45, 140, 0, "Y_max = 0"}}) {
        services->boxes.clear();
        setSample(*r.kind);
        fw::Ri_MAX = 4;
        float Sm = r.Sm, Y = r.Y, Sr = 0;
        r.kind->search(Sm, Y, Sr);
        ASSERT_EQ(services->boxes.size(), 1u) << r.kind->name << " " << r.prompt;
        EXPECT_EQ(services->boxes[0].prompt, r.prompt);
        EXPECT_EQ(services->boxes[0].title, r.kind->title);
        EXPECT_EQ(services->boxes[0].style, r.kind->icon);
        EXPECT_EQ(Sr, r.kind->cantilever ? 500.0f : 0.0f) << r.kind->name;
        EXPECT_EQ(fw::Ri_MAX, 4);
        EXPECT_EQ(fw::E_(0, 1), 0.0f);
    }
}

// The Sample searches: Sr_max 0 written back as 500; at most one round bar,
// channel, SGP, Sch 80 and Sch 160 and three of the others, in walk order,
// each with another first dimension than the size before it of its family;
// family 12 empty; every row within the allowances.
TEST_F(SectionSearch, SampleWalk) {
    const std::vector<int> walkOrder{6, 1, 2, 4, 3, 5, 7, 8, 9, 10, 11};
    const std::map<int, std::pair<const CatalogTable*, const catalogs::DesignationTable*>> tables{
        {6, {&catalogs::Maru_, &catalogs::Maru_Txt}},     {1, {&catalogs::Fbar_, &catalogs::Fbar_Txt}},
        {2, {&catalogs::Angle_, &catalogs::Angle_Txt}},   {4, {&catalogs::Mizo_, &catalogs::Mizo_Txt}},
        {3, {&catalogs::Chan_, &catalogs::Chan_Txt}},     {5, {&catalogs::Hsteel_, &catalogs::Hsteel_Txt}},
        {7, {&catalogs::Sgp_, &catalogs::Sgp_Txt}},       {8, {&catalogs::Sch80_, &catalogs::Sch80_Txt}},
        {9, {&catalogs::Sch160_, &catalogs::Sch160_Txt}}, {10, {&catalogs::PipeS_, &catalogs::PipeS_Txt}},
        {11, {&catalogs::PipeC_, &catalogs::PipeC_Txt}}};
    for (const Kind* k : {&k15, &k45}) {
        setSample(*k);
        fw::nInp_M = 0;
        float Sm = 140, Y = 4, Sr = 0;
        k->search(Sm, Y, Sr);
        EXPECT_TRUE(services->boxes.empty()) << k->name;
        EXPECT_EQ(Sr, 500.0f);
        EXPECT_EQ(fw::nInp_M, k->cantilever ? 0 : 7);
        const int n = fw::Ri_MAX;
        ASSERT_GE(n, 11) << k->name;
        ASSERT_LE(n, 23) << k->name;
        const float L = k->cantilever ? 1000 : 3500;
        std::map<int, int> perFamily;
        std::size_t place = 0;
        float lastDimension = -1;
        for (int i = 1; i <= n; ++i) {
            const int code = static_cast<int>(fw::R_(i, 0));
            ASSERT_TRUE(tables.count(code)) << k->name << " row " << i << " code " << code;
            while (place < walkOrder.size() && walkOrder[place] != code) ++place, lastDimension = -1;
            ASSERT_LT(place, walkOrder.size()) << k->name << ": row " << i << " out of walk order";
            ++perFamily[code];
            const auto [table, names] = tables.at(code);
            const int r = rowOf(*table, *names, fw::R_Txt(i, 1));
            ASSERT_GT(r, 0) << fw::R_Txt(i, 1);
            EXPECT_EQ(fw::R_Txt(i, 2), fw::R_Txt(i, 1));
            EXPECT_NE((*table)(r, 1), lastDimension) << k->name << " " << fw::R_Txt(i, 1);
            lastDimension = (*table)(r, 1);
            EXPECT_EQ(fw::R_(i, 19), (*table)(r, 9));
            EXPECT_EQ(fw::R_(i, 17), (*table)(r, 7));
            EXPECT_LE(fw::R_(i, 2), Sm * 1.005f) << fw::R_Txt(i, 1);
            EXPECT_LE(fw::R_(i, 3), Y * 1.005f) << fw::R_Txt(i, 1);
            EXPECT_GE(fw::R_(i, 4), L / 10 / Sr);
            EXPECT_EQ(fw::R_(i, 5), fw::Pround_Sig(L * (*table)(r, 7) / 1000, 3));
            EXPECT_EQ(fw::R_(i, 6), fw::Pround_Sig(fw::R_(i, 5) * (*table)(r, 10) / 1000, 3));
            EXPECT_EQ(fw::R_(i, 7), fw::Pround_Sig(L / (*table)(r, 6) / 10, 3));
        }
        for (const auto& [code, count] : perFamily)
            EXPECT_LE(count, (code == 6 || code == 3 || code == 7 || code == 8 || code == 9) ? 1 : 3)
                << k->name << " family " << code;
        EXPECT_EQ(perFamily.count(12), 0u);
        EXPECT_EQ(k->cantilever ? beam_si::Ix45 : beam_si::Ix12 + beam_si::Ix24 + beam_si::Ix45,
                  k->cantilever ? 1000.0f : 3000.0f);
        EXPECT_EQ(fw::E_(0, 3), L);
        if (!k->cantilever) {
            EXPECT_EQ(beam_si::U15, L);
        }
    }
}

// A requirement equal to the catalog value passes: the allowable stress set
// so that the required Zx of a round bar is exactly its own Zx.
TEST_F(SectionSearch, RequirementEqualToCatalogPasses) {
    for (const Kind* k : {&k15, &k45}) {
        const int r = 12;  // a round bar in the middle of the list
        const float Zx = catalogs::Maru_(r, 9);
        auto searchWith = [&](float Sm) {
            setOneLoad(*k, {1, 20000, 1000, 0});
            float Y = 1e6, Sr = -1;
            k->search(Sm, Y, Sr);
            return fw::R_(1, 19);
        };
        // The moment of that bar's own run, as the search will see it.
        setOneLoad(*k, {1, 20000, 1000, 0});
        fw::E_(0, 0) = 2;
        fw::E_(0, 1) = fw::CSng(9.81 * catalogs::Maru_(r, 7));
        beam_si::Ix12 = beam_si::Ix24 = beam_si::Ix45 = 1000;
        ASSERT_TRUE(k->cantilever ? beam_si::Solve_45_SI(0) : beam_si::Solve_15_SI(0));
        const float moment = beam_si::Moment_max;
        EXPECT_EQ(searchWith(moment / Zx), Zx) << k->name;
        EXPECT_EQ(fw::R_(1, 0), 6.0f);
        EXPECT_GT(searchWith(moment / Zx * 0.999f), Zx) << k->name;
        EXPECT_TRUE(services->boxes.empty());
    }
}

// Rows 1..30 with a value are packed in order with their kinds truncated;
// rows above the count keep what they held, E_Txt is not touched.
TEST_F(SectionSearch, LoadRowsCompacted) {
    for (const Kind* k : {&k15, &k45}) {
        setSample(*k);
        for (int i = 1; i <= 5; ++i) fw::E_(i, 1) = 0;
        fw::E_(2, 0) = 2.9f;
        fw::E_(2, 1) = 1500;
        fw::E_(2, 2) = 100;
        fw::E_(2, 3) = 400;
        fw::E_(5, 0) = 1;
        fw::E_(5, 1) = 3000;
        fw::E_(5, 2) = 600;
        fw::E_(7, 0) = 7;  // no value: dropped without a word
        fw::E_Txt(2, 0) = "row two";
        fw::Ei_MAX = 5;
        float Sm = 140, Y = 4, Sr = 250;
        k->search(Sm, Y, Sr);
        EXPECT_TRUE(services->boxes.empty()) << k->name;
        EXPECT_EQ(fw::Ei_MAX, 2);
        const std::vector<float> row1{2, 1500, 100, 400}, row2{1, 3000, 600, 0};
        for (int j = 0; j <= 3; ++j) {
            EXPECT_EQ(fw::E_(1, j), row1[static_cast<std::size_t>(j)]) << k->name << " column " << j;
            EXPECT_EQ(fw::E_(2, j), row2[static_cast<std::size_t>(j)]) << k->name << " column " << j;
        }
        EXPECT_EQ(fw::E_(5, 1), 3000.0f);
        EXPECT_EQ(fw::E_Txt(2, 0), "row two");
    }
}

// A malformed load row shows its message and the search returns with
// nothing changed (the windows' editors never let one through).
TEST_F(SectionSearch, MalformedLoadRows) {
    struct Row {
        const Kind* kind;
        int row;
        Load load;
        std::string prompt;
    };
    for (const Row& r : std::vector<Row>{
             {&k15, 1, {7, 5, 100, 0}, "Typ   E_(1, 0) =7"},
             {&k15, 3, {2.9f, 100, 300, 0.05f}, "i =3  E_(i, 0) = 2   E_(i, 3) = .05"},
             {&k15, 2, {-0.5f, 100, 300, 0}, "Typ   E_(2, 0) =-1"},
             {&k45, 4, {7, 5, 100, 0}, "in c_katakou_45     Typ   E_(4, 0) =7"},
             {&k45, 1, {2, 100, 300, 0}, "in c_katakou_45     i =1  E_(i, 0) = 2   E_(i, 3) = 0"},
         }) {
        services->boxes.clear();
        setSample(*r.kind);
        fw::E_(r.row, 0) = r.load.typ;
        fw::E_(r.row, 1) = r.load.value;
        fw::E_(r.row, 2) = r.load.pos;
        fw::E_(r.row, 3) = r.load.range;
        fw::Ri_MAX = 3;
        float Sm = 140, Y = 4, Sr = 250;
        r.kind->search(Sm, Y, Sr);
        ASSERT_EQ(services->boxes.size(), 1u) << r.prompt;
        EXPECT_EQ(services->boxes[0].prompt, r.prompt);
        EXPECT_EQ(services->boxes[0].title, r.kind->title);
        EXPECT_EQ(services->boxes[0].style, r.kind->icon);
        EXPECT_EQ(fw::E_(r.row, 0), r.load.typ) << r.prompt;
        EXPECT_EQ(fw::Ei_MAX, 5);
        EXPECT_EQ(fw::Ri_MAX, 3);
        EXPECT_EQ(beam_si::U15, 0.0f);
    }
}

// Nothing passes: the message, and neither Ri_MAX nor any result row written.
TEST_F(SectionSearch, NothingPasses) {
    for (const Kind* k : {&k15, &k45}) {
        services->boxes.clear();
        setSample(*k);
        fw::Ri_MAX = 2;
        fw::R_(1, 0) = 99;
        fw::R_Txt(1, 1) = "earlier";
        float Sm = 0.001f, Y = 4, Sr = 250;
        k->search(Sm, Y, Sr);
        ASSERT_EQ(services->boxes.size(), 1u);
        EXPECT_EQ(services->boxes[0].prompt, "該当する材料が一つもありません　仕様を見直してみて下さい");
        EXPECT_EQ(services->boxes[0].title, k->title);
        EXPECT_EQ(services->boxes[0].style, k->icon);
        EXPECT_EQ(fw::Ri_MAX, 2);
        EXPECT_EQ(fw::R_(1, 0), 99.0f);
        EXPECT_EQ(fw::R_Txt(1, 1), "earlier");
    }
}

// Candidates are judged by the true largest moment: with a load at L/4 the
// search passes over a round bar that the moments at the supports and
// mid-span (PL/8 here, against 3PL/16 under the load) would have taken.
TEST_F(SectionSearch, JudgedByTheTrueMaximum) {
    const float P = 20000, Sm = 140;
    setOneLoad(k15, {1, P, 500, 0});
    float sm = Sm, Y = 1e6, Sr = -1;
    section_selection::c_katakou_15(sm, Y, Sr);
    ASSERT_GE(fw::Ri_MAX, 1);
    ASSERT_EQ(fw::R_(1, 0), 6.0f);
    const int taken = rowOf(catalogs::Maru_, catalogs::Maru_Txt, fw::R_Txt(1, 1));
    ASSERT_GT(taken, 1);
    EXPECT_GE(catalogs::Maru_(taken, 9) * Sm, 3 * P * 2000 / 16 / 1000);

    // The bar before it under its own weight: its named points pass.
    const int smaller = taken - 1;
    fw::E_(0, 1) = fw::CSng(9.81 * catalogs::Maru_(smaller, 7));
    ASSERT_TRUE(beam_si::Solve_15_SI(0));
    float named = 0;
    for (int j : {0, 2, 3, 4}) named = std::max(named, std::fabs(beam_si::Moment_(0, j)));
    EXPECT_GE(catalogs::Maru_(smaller, 9), fw::Pround_Sig(named / Sm, 4));
    EXPECT_LT(catalogs::Maru_(smaller, 9), fw::Pround_Sig(beam_si::Moment_max / Sm, 4));
}

// A beam the solver refuses stops the search at its first run: the solver's
// one message, no result.
TEST_F(SectionSearch, SolverRefusalStopsTheSearch) {
    for (const Kind* k : {&k15, &k45}) {
        services->boxes.clear();
        setSample(*k);
        (k->cantilever ? beam_si::U45 : beam_si::U24) = 0;
        fw::Ri_MAX = 2;
        float Sm = 140, Y = 4, Sr = 250;
        k->search(Sm, Y, Sr);
        ASSERT_EQ(services->boxes.size(), 1u) << k->name;
        EXPECT_EQ(services->boxes[0].prompt, k->cantilever ? "U45 = 0" : "U24 = 0");
        EXPECT_EQ(fw::Ri_MAX, 2);
    }
}

// The cantilever search lets window events through after every solver run;
// an event that changes the loads stops it without a result.
TEST_F(SectionSearch, CantileverServesEvents) {
    setSample(k45);
    long rounds = 0;
    services->onWaitRound = [&] { ++rounds; };
    float Sm = 140, Y = 4, Sr = 250;
    section_selection::c_katakou_45(Sm, Y, Sr);
    EXPECT_GT(rounds, 11);
    const int found = fw::Ri_MAX;
    EXPECT_GT(found, 0);

    setSample(k45);
    fw::Ri_MAX = 0;
    services->onWaitRound = [] { fw::Ei_MAX = 0; };
    section_selection::c_katakou_45(Sm, Y, Sr);
    EXPECT_EQ(fw::Ri_MAX, 0);
    EXPECT_TRUE(services->boxes.empty());
}

// The shared walk with every row passing: families in their fixed order,
// at most one or three sizes each, every further size the first row of the
// next first dimension; a judge that stops ends the walk at once.
TEST_F(SectionSearch, WalkOrderLimitsAndSkipRule) {
    using section_selection::Verdict;
    using section_selection::WalkFamily;
    std::vector<std::pair<int, int>> taken;  // family code, row
    int judged = 0;
    EXPECT_TRUE(section_selection::walkCatalog([&](const WalkFamily&, int) { return ++judged, Verdict::Pass; },
                                               [&](const WalkFamily& f, int r) {
                                                   taken.push_back({f.code, r});
                                               }));
    EXPECT_EQ(judged, static_cast<int>(taken.size()));
    const std::vector<int> order{6, 1, 2, 4, 3, 5, 7, 8, 9, 10, 11};
    const std::map<int, const CatalogTable*> tables{
        {6, &catalogs::Maru_},   {1, &catalogs::Fbar_},   {2, &catalogs::Angle_}, {4, &catalogs::Mizo_},
        {3, &catalogs::Chan_},   {5, &catalogs::Hsteel_}, {7, &catalogs::Sgp_},   {8, &catalogs::Sch80_},
        {9, &catalogs::Sch160_}, {10, &catalogs::PipeS_}, {11, &catalogs::PipeC_}};
    std::size_t k = 0;
    for (int code : order) {
        const CatalogTable& T = *tables.at(code);
        const int most = code == 6 || code == 3 || code == 7 || code == 8 || code == 9 ? 1 : 3;
        int expectedRow = 1;
        for (int n = 0; n < most && expectedRow <= catalogs::itemCount(T); ++n) {
            ASSERT_LT(k, taken.size()) << code;
            EXPECT_EQ(taken[k], std::make_pair(code, expectedRow)) << code << " size " << n;
            const float first = T(expectedRow, 1);
            while (expectedRow <= catalogs::itemCount(T) && T(expectedRow, 1) == first) ++expectedRow;
            ++k;
        }
    }
    EXPECT_EQ(k, taken.size());
    EXPECT_EQ(taken.size(), 23u);  // 26 less the empty twelfth place

    judged = 0;
    EXPECT_FALSE(section_selection::walkCatalog([&](const WalkFamily&, int) { return ++judged, Verdict::Stop; },
                                                [](const WalkFamily&, int) { ADD_FAILURE(); }));
    EXPECT_EQ(judged, 1);
}

}  // namespace
}  // namespace section_search_test
