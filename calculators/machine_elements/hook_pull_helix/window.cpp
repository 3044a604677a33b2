// What this program's spring window is made of.
#include "coil_springs/designers.h"
#include "program.h"

namespace hook_pull_helix {

pm::Page Form1("Form1", [](pm::Page& p) { coil_springs::design(p, coil_springs::extensionWindow(kProgram)); });

}  // namespace hook_pull_helix
