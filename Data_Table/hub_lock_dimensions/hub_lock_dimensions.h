#pragma once
#include "pm/page.h"

// hub_lock_dimensions: one page, built at start and kept: the dimension
// table of the JIS parallel keys, the standard key lengths, and the section
// of a 30 mm shaft with its 10 x 8 key and the groove depths t1 and t2.
namespace hub_lock_dimensions {

// Table origin of the key table.
inline constexpr float x0 = 20, y0 = 20;

// The example of the figure: the key of row 7 in a 30 mm shaft, the
// section's centre in model mm.
struct KeySection {
    float D = 30, B = 10, H = 8, t1 = 5, t2 = 3.3f;
    float cx = 130, cy = 140;
};

// The viewer window.
extern pm::Page Form1;

// A clean page, then the page.
void Restart_Key_Page();
// Key table, length table, the section, and the end guide.
void Print_Key_Page();
// The shaft section with its key and the t1 and t2 dimensions, drawn with
// the drawing kit in model mm (y up) as it is placed.
void drawKeySection(const KeySection& s);

}  // namespace hub_lock_dimensions
