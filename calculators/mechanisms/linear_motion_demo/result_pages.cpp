#include "extended_coupler/ranked_pages.h"
#include "linear_motion_demo.h"

namespace linear_motion_demo {

// The ranked sweep's pages as this window carries them: same layout, sort
// orders and kept columns. The study lists nothing, so no command fills
// D_ or shows a page.
extended_coupler::RankedPages& resultPages() {
    static extended_coupler::RankedPages pages{{&extended_coupler::rankedPageLayout()}};
    return pages;
}

void Page_Set(int p, int n) { resultPages().Page_Set(p, n); }

bool Print_R() { return resultPages().Print_R(&Form1); }

// The row is marked on its redrawn page; this window has no drawing window
// to hand it to.
bool optUse_Click(int i) { return resultPages().adopt(i, &Form1); }

}  // namespace linear_motion_demo
