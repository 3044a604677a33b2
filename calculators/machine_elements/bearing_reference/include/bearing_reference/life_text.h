#pragma once
#include <string>

// How the bearing pages write a life or a static safety factor.
namespace bearing_reference {

// "無限" when unlimited (+infinity: a bearing with no load), else the
// number to 3 significant digits.
std::string lifeText(float value);

}  // namespace bearing_reference

namespace bearing_reference {

// Writes "無限" over one cell of a printed table (the 0 the table holds
// there knocked out in white): the cell from the column rule x1 to the next
// one x2, its row from the top y over `height` mm.
void writeUnlimited(float x1, float x2, float y, float height);

}  // namespace bearing_reference
