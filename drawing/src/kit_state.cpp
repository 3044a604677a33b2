/*
 * Holds the kit's shared placement values and clears them together with the state that the leader,
 * dimension and other drawing code keeps.
 */
#include "drawing/kit_state.h"

#include "drawing/dimensions.h"
#include "drawing/leaders.h"
#include "drawing/lever_arm.h"
#include "drawing/lines.h"
#include "fw/geometry.h"
#include "resets/registry.h"

namespace drawing {

float Ko = 0, Xoo = 0, Yoo = 0, Aoo = 0;
bool Gc_Thick = false;

void resetKit() {
    Ko = Xoo = Yoo = Aoo = 0;
    Gc_Thick = false;
    Chain_X0 = Chain_Y0 = Chain_Xn = Chain_Yn = 0;
    Leader_Dir = 0;
    Page_Dir = 0;
    Lever_NG = 0;
    X1n = Y1n = X2n = Y2n = X3n = Y3n = 0;
}

namespace {
// Other files register resetKit too; running it again is harmless, as it only stores fixed values.
RESETS_ENTRY("drawing kit", resets::Layer::Kit, &resetKit);
}  // namespace

bool olderKit() { return fw::olderDrawingCopy(); }

}  // namespace drawing
