/*
 * Prints the bearing listing under headless services and checks what each page shows. Print_d_BeaT
 * waits once per page, and the fixture's hook takes a snapshot of the page's display list at each
 * wait, so after a call `pages` holds one Shown per printed page. The tests compare row ranges,
 * rules and captions of these snapshots with fw::O_ and fw::O_Txt, which hold the rows in listed
 * order.
 */
#include "bearings/tapered_roller_listing.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bearings/tapered_roller_catalog.h"
#include "fixture_page.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "pm/page.h"
#include "svc/headless.h"

namespace {

using Kind = pm::Primitive::Kind;
constexpr pm::Colour kBlue = 0xFF0000;

// What one page of the listing shows, taken when it waits.
struct Shown {
    // Kept as drawn, blanks included, while blueTexts is trimmed and can be asked for a bare
    // designation.
    std::vector<std::string> texts;
    std::set<std::string> blueTexts;
    std::set<int> ruledRows;  // rows with a rule above them, its first row aside
    // Positions in the listed order, not catalog row numbers; 0 means that no row was found.
    int first = 0, last = 0;
};

// Gives each test a loaded catalog, a page to print on and an empty list of snapshots.
class TaperedRollerListing : public ::testing::Test {
protected:
    void SetUp() override {
        page.load();
        page.setFontSize(10);
        // The listing is handed no page as an argument; it is set through this global before
        // printing.
        fw::PubObj = &page;
        bearings::d_BeaT_Mkr();
        // The snapshot must be taken during the wait, because the next page is drawn on the same
        // Page object.
        services->onWaitBegin = [this](long) { pages.push_back(shown()); };
    }

    // The rows printed are those whose designation appears; rules sit
    // between the previous row's top and the row's own.
    Shown shown() const {
        Shown s;
        for (const auto& p : page.displayList()) {
            if (p.kind != Kind::Text) continue;
            s.texts.push_back(p.text);
            if (p.colour == kBlue) s.blueTexts.insert(trimmed(p.text));
        }
        for (int i = 1; i <= 155; ++i) {
            const std::string name = trimmed(fw::O_Txt(i, 1));
            // Empty names are skipped, or with an empty catalog any blank text on the page would
            // count as a match.
            if (name.empty() || !has(s, name)) continue;
            if (s.first == 0) s.first = i;
            s.last = i;
        }
        // Starts after the first row, which has no row above it on this page. With no rows found,
        // first and last are 0 and the loop does not run.
        for (int r = s.first + 1; r <= s.last; ++r)
            for (const auto& p : page.displayList())
                if (p.kind == Kind::Line && p.y1 == p.y2 && p.y1 > fw::Row_Y(r - 1) && p.y1 < fw::Row_Y(r)) {
                    s.ruledRows.insert(r);
                    break;
                }
        return s;
    }
    static std::string trimmed(const std::string& t) {
        const auto a = t.find_first_not_of(' ');
        return a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(' ') - a + 1);
    }
    // Accepts the raw or the trimmed text, so both " 1/5 頁" with its leading blank and a bare
    // "32320" can be asked for.
    static bool has(const Shown& s, const std::string& text) {
        for (const auto& t : s.texts)
            if (t == text || trimmed(t) == text) return true;
        return false;
    }

    // Members are destroyed in reverse order, so the services outlive the page.
    svc::ScopedHeadless services;
    pm::Page page{"ListingPage", fixture::designMainWindow};
    std::vector<Shown> pages;
};

TEST_F(TaperedRollerListing, CatalogOrderOnFivePagesRuledWhereTheBoreChanges) {
    bearings::Print_d_BeaT(23, 10, 2);
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_EQ(services->waits(), 5);
    // Pages break between bores rather than at a fixed count: row 35 is the first with bore 40 and
    // row 147 the first with bore 100. The pages therefore hold 34, 38, 37, 37 and 9 rows.
    const int bounds[][2] = {{1, 34}, {35, 72}, {73, 109}, {110, 146}, {147, 155}};
    for (int k = 0; k < 5; ++k) {
        const Shown& s = pages[static_cast<std::size_t>(k)];
        EXPECT_EQ(s.first, bounds[k][0]) << "page " << k + 1;
        EXPECT_EQ(s.last, bounds[k][1]) << "page " << k + 1;
        EXPECT_TRUE(has(s, " " + std::to_string(k + 1) + "/5 頁"));
        EXPECT_TRUE(has(s, "BeaT_(155, 15)"));
        EXPECT_TRUE(has(s, "ﾒｰｶｰ 円すいころ軸受"));
        EXPECT_TRUE(has(s, "155"));
        for (const auto& t : s.texts) EXPECT_EQ(t.find("で Sort"), std::string::npos) << t;
        for (int r = s.first + 1; r <= s.last; ++r)
            EXPECT_EQ(s.ruledRows.count(r) == 1, bearings::BeaT_(r, 2) != bearings::BeaT_(r - 1, 2)) << "row " << r;
    }
    EXPECT_EQ(trimmed(fw::O_Txt(34, 1)), "E32307J");
    // Largest Cr of its d x D group in blue, the others not.
    EXPECT_TRUE(pages[0].blueTexts.count("H-E30302J"));
    // Rows 1 and 145 onwards show the two ways to stay unmarked: H-E30202 is alone in its group,
    // and 30320D has a smaller Cr than 32320.
    EXPECT_FALSE(pages[0].blueTexts.count("H-E30202"));
    EXPECT_TRUE(pages[4].blueTexts.count("32320"));
    EXPECT_FALSE(pages[4].blueTexts.count("30320D"));
}

TEST_F(TaperedRollerListing, SortedByOutsideDiameterOnFourPages) {
    bearings::Print_d_BeaT(0, 0, 3);
    ASSERT_EQ(pages.size(), 4u);
    for (int i = 2; i <= 155; ++i) EXPECT_LE(fw::O_(i - 1, 3), fw::O_(i, 3)) << i;
    // Sorted pages are filled to 40 rows regardless of groups, which leaves 155 - 120 = 35 for the
    // last.
    const int bounds[][2] = {{1, 40}, {41, 80}, {81, 120}, {121, 155}};
    for (int k = 0; k < 4; ++k) {
        const Shown& s = pages[static_cast<std::size_t>(k)];
        EXPECT_EQ(s.first, bounds[k][0]);
        EXPECT_EQ(s.last, bounds[k][1]);
        EXPECT_TRUE(has(s, "D で Sort"));
        EXPECT_TRUE(has(s, " " + std::to_string(k + 1) + "/4 頁"));
        for (int r = s.first + 1; r <= s.last; ++r)
            EXPECT_EQ(s.ruledRows.count(r) == 1, fw::O_(r, 3) != fw::O_(r - 1, 3)) << "row " << r;
    }
    // Designations travel with their rows.
    for (int i = 1; i <= 155; ++i) {
        // Column 1 still carries the catalog row number after sorting, which leads back to the
        // designation it had.
        const int row = static_cast<int>(fw::O_(i, 1));
        EXPECT_EQ(fw::O_Txt(i, 1), bearings::BeaTm_(row, 1));
    }
}

// Modes below 2 list as mode 2; a mode that names no sort column lists the
// catalog order ruled every fifth row; Cr and Cor sort.
TEST_F(TaperedRollerListing, OtherModes) {
    bearings::Print_d_BeaT(0, 0, 0);
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_TRUE(pages[0].ruledRows.count(3));  // d 15 -> 17
    // The hook only appends, so the snapshots of the previous call must go before the next one.
    pages.clear();
    bearings::Print_d_BeaT(0, 0, 5);
    ASSERT_EQ(pages.size(), 5u);
    // Rules stand above rows 6, 11, 16 and so on, counted through the whole listing and not anew
    // on each page.
    for (const Shown& s : pages)
        for (int r = s.first + 1; r <= s.last; ++r) EXPECT_EQ(s.ruledRows.count(r) == 1, (r - 1) % 5 == 0) << r;
    for (const auto& t : pages[0].texts) EXPECT_EQ(t.find("で Sort"), std::string::npos);
    pages.clear();
    bearings::Print_d_BeaT(0, 0, 9);
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_TRUE(has(pages[0], "Cr で Sort"));
    for (int i = 2; i <= 155; ++i) EXPECT_LE(fw::O_(i - 1, 9), fw::O_(i, 9)) << i;
    pages.clear();
    bearings::Print_d_BeaT(0, 0, 10);
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_TRUE(has(pages[3], "Cor で Sort"));
    EXPECT_TRUE(has(pages[3], " 4/4 頁"));
    for (int i = 2; i <= 155; ++i) EXPECT_LE(fw::O_(i - 1, 10), fw::O_(i, 10)) << i;
}

// An empty catalog pages through headers only.
TEST_F(TaperedRollerListing, EmptyCatalogListsNoRows) {
    // Only the numbers are emptied; the designations stay loaded, yet none may appear.
    bearings::BeaT_.clear();
    bearings::Print_d_BeaT(0, 0, 2);
    // The page count stays at 5 even without rows.
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_EQ(pages[0].first, 0);
    // The caption takes its bounds from row 0, which reads 0 after clearing.
    EXPECT_TRUE(has(pages[4], "BeaT_(0, 0)"));
}

}  // namespace
