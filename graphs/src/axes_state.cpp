/*
 * Holds the mapping, frame and grid area as globals shared by the graph routines, and registers
 * resetGraphState so that they can be set back to zero together.
 */
#include "graphs/axes_state.h"

#include "resets/registry.h"

namespace graphs {

float Gx0 = 0, Gy0 = 0;
float Gkx = 0, Gky = 0;
float GkLx = 0, GLx0 = 0;
float GkLy = 0, GLy0 = 0;
float Gx1 = 0, Gy1 = 0;
float Grid_Left = 0, Grid_Bottom = 0;
float Waku_X1 = 0, Waku_X2 = 0;
float Waku_Y1 = 0, Waku_Y2 = 0;
PlotArea Grid_Area{};
int16_t Grid_Waku = 0;

// A global added above needs its line here too, or its value outlives a reset.
void resetGraphState() {
    Gx0 = Gy0 = Gkx = Gky = GkLx = GLx0 = GkLy = GLy0 = Gx1 = Gy1 = 0;
    Grid_Left = Grid_Bottom = 0;
    Waku_X1 = Waku_X2 = Waku_Y1 = Waku_Y2 = 0;
    Grid_Area = {};
    Grid_Waku = 0;
}

namespace {
RESETS_ENTRY("graphs", resets::Layer::Kit, &resetGraphState);
}  // namespace

}  // namespace graphs
