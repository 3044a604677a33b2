#pragma once

namespace pm {
class Page;
}

// The read-out of Form_Grid: Enter in its X box gives Y on the fitted
// curve of R_ and marks the point on the graph.
namespace graphs::detail {

// KeyPress of txtInp(index) on the page.
void readOutKey(pm::Page& page, int index, int& key);

}  // namespace graphs::detail
