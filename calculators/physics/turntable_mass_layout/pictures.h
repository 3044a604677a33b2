#pragma once
#include "pm/page.h"

// The section pictures pctG(1..4): frames holding the cross-section with
// its X and Y axes and a side view along the Z axis, drawn with line
// shapes. linPic(3..10) are the axis lines of the cross-sections.
namespace turntable_mass_layout {

void addPictures(pm::Page& p);

}  // namespace turntable_mass_layout
