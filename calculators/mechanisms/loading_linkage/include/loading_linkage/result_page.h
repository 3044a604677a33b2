#pragma once
#include "page_store/page_store.h"

namespace loading_linkage {

// How a page of passing configurations is shown: origin (20, 75), columns
// 1..11 (U12, V12, R1, R2, L1, L2, L56, start and end angle, horizontal and
// vertical travel), and the group headings "ｱ-ﾑ 角" and "移動量" over the
// angle and travel columns. Columns 12..15 are stored, not shown.
const page_store::PageLayout& resultPageLayout();

}  // namespace loading_linkage
