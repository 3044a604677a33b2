// What this program's spring window is made of.
#include "coil_springs/designers.h"
#include "program.h"

namespace axial_press_helix {

pm::Page Form1("Form1", [](pm::Page& p) { coil_springs::design(p, coil_springs::compressionWindow(kProgram)); });

}  // namespace axial_press_helix
