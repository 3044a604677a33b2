#include "lever_drawings/lever_drawings.h"
#include "window.h"

namespace brace_rotation_stiffness {

void drawArms(float xo, float yo) {
    // Hub radius 3 on the tie member, arm 17, pin radius 1.5.
    lever_drawings::gLever10_A(.0001f, xo, yo, 3, 180, 17, 1.5f);
    lever_drawings::gLever10_A(.9001f, xo, yo, 3, 190, 17, 1.5f);
}

}  // namespace brace_rotation_stiffness
