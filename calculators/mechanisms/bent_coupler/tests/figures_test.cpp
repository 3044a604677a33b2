#include "bent_coupler/figures.h"

#include <gtest/gtest.h>

#include "bent_coupler/ratio_search.h"
#include "bent_coupler/result_page.h"
#include "drawing/kit_state.h"
#include "fixture_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "pm/dump.h"
#include "svc/headless.h"

namespace {

using namespace bent_coupler;

svc::HeadlessServices& headless() { return static_cast<svc::HeadlessServices&>(svc::services()); }

// The first kept candidate of the defaults, its start and end set.
Linkage firstKept() {
    SearchInput in;
    in.okMax = 1;
    Linkage kept;
    SearchObserver o;
    o.onKeep = [&](const Linkage& k, const Row&, const SearchProgress&) { kept = k; };
    searchRatios(in, o);
    return kept;
}

// Each figure adds to the page without a message; a kept candidate's
// figure leaves the linkage at its end angle, and every drawn position
// comes from the solve (the unbent extension only at the start).
TEST(BentFigures, FiguresDrawWithoutMessages) {
    svc::ScopedHeadless services;
    pm::Page page("Form1", fixture::designMainWindow);
    page.load();
    fw::PubObj = &page;
    drawing::resetKit();
    drawing::Ko = 50;

    Linkage k = firstKept();
    ASSERT_GT(k.endAngle, k.startAngle);
    Linkage one = k;
    size_t before = page.displayList().size();
    Link_Draw_Bend(one, k.startAngle + 1);
    const size_t position = page.displayList().size() - before;
    Link_Draw_Bend(one, k.startAngle);
    const size_t atStart = page.displayList().size() - before - position;
    EXPECT_GT(atStart, position);  // the unbent extension
    before = page.displayList().size();
    drawKept(k);
    const size_t kept = page.displayList().size() - before;
    // 21 positions, the first with the unbent extension, then the arcs.
    EXPECT_GT(kept, 20 * position + atStart);
    Linkage at = k;
    Link_XY_Bend(at, k.endAngle);
    EXPECT_NEAR(k.P.x, at.P.x, 0.5f);

    before = page.displayList().size();
    drawReference(k);
    EXPECT_GT(page.displayList().size(), before + 12);

    before = page.displayList().size();
    drawStrokes(gBraR(0.0001f, 100, 100, -90, 36, 72, 10, 36, 30, 0, 1));
    EXPECT_GT(page.displayList().size(), before);
    EXPECT_TRUE(headless().boxes.empty());
}

}  // namespace

namespace {

// A page of 3 rows shows columns 1..12 under the stroke of the search;
// column 13 is kept, not shown.
TEST(BentResultPage, ShowsTwelveColumnsUnderTheStrokeHeading) {
    svc::ScopedHeadless services;
    fixture::Form1.load();
    fw::PubObj = &fixture::Form1;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 15; ++j) fw::R_(i, j) = static_cast<float>(i + j / 1000.0);
    page_store::PageStore store;
    store.Page_Set(1, fw::R_, 3, 15);
    ASSERT_TRUE(store.firstPage(bent_coupler::resultPageLayout(1200), &fixture::Form1));
    const std::string dump = pm::dump(fixture::Form1);
    for (const char* text :
         {"1 /1 ﾍﾟ-ｼﾞ", "R2/R1", " Hdef", "ｽﾄﾛ-ｸ = 1200 の 時の 寸法", "折れ角", "ｾﾝﾀ 位置", "ｱ-ﾑ角", "3.011"})
        EXPECT_NE(dump.find(text), std::string::npos) << text;
    EXPECT_EQ(dump.find("3.013"), std::string::npos);
    EXPECT_TRUE(headless().boxes.empty());
}

}  // namespace
