#pragma once
#include <string>

#include "page_store/page_store.h"

// How a page of kept candidates is shown: origin (20, 80), columns 1..12 of
// the 16 (R1, the five ratios, the rocker pivot's offsets, start and end
// angle, the height difference) under the group headings "ｽﾄﾛ-ｸ = St の
// 時の 寸法", "折れ角", "ｾﾝﾀ 位置" and "ｱ-ﾑ角". Columns 13..16 are stored,
// not shown.
namespace bent_coupler {

// The stroke group heading of the pages.
std::string strokeHeading(float stroke);

// The layout for a search of this stroke (the heading follows the last call).
const page_store::PageLayout& resultPageLayout(float stroke);

}  // namespace bent_coupler
