// What this program's lift actuator window is made of: the defaults of the
// window itself.
#include "platform_screw_window/platform_window.h"
#include "program.h"

namespace platform_screw_drive {
namespace {

const platform_screw_window::PlatformParams& params() {
    static const platform_screw_window::PlatformParams kParams{.program = kProgram};
    return kParams;
}

}  // namespace

pm::Page Form1("Form1", [](pm::Page& p) { platform_screw_window::design(p, params()); });

}  // namespace platform_screw_drive
