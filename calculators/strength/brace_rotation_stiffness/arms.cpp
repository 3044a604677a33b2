#include "window.h"

namespace brace_rotation_stiffness {

void drawArms(float, float) {}

}  // namespace brace_rotation_stiffness
