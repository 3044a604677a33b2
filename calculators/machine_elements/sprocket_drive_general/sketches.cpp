#include "drawing/kit_state.h"
#include "isometric/isometric.h"
#include "sprocket_drive_general.h"

namespace sprocket_drive_general {

namespace {

using namespace isometric;

void place(float ko, float xoo) { drawing::Ko = ko, drawing::Xoo = xoo, drawing::Yoo = 170, drawing::Aoo = 0; }

}  // namespace

// A shaft with a plate carrying four blocks, driven by a chain from a
// geared motor; back to front.
void lowSpeedSketch() {
    place(1.1f, 150);
    gMaruBou(12, 0, 0, 0, 6, 30);
    gBox(4, -30, -1, 3, 30, 50, 0.01f, 0, 0, 0);
    for (float y : {-3.0f, -15.0f, -27.0f, -39.0f}) gBox(114.0901f, -28, y, 3, 25, 8, 8, 990, 962, 965);
    gMaruBou(12, -30, 0, 0, 13, 1);
    gMaruBou(12, -31, 0, 0, 3, 2);
    gMaruBou(12.009f, -30, 30, 0, 8, 1);
    gLever3D(1.9002f, -30, 0.9f, -1, 180, 30, 7.3f, 4.5f);
    gRED(-1, -31, 30, 0, 10);
}

// A shaft with three paddles, driven the same way.
void highSpeedSketch() {
    // 15 mm further right than the low-speed sketch: its motor reaches
    // farther left and would run into the input rows.
    place(1, 165);
    gMaruBou(112, 0, 0, 0, 4, 10);
    gBox(168, -10, 0, 2, 1, 6, 20, 0, 0, 0);
    gMaruBou(112, -10, 0, 0, 4, 10);
    gBox(117, -20, -2, 0, 1, 20, 6, 0, 0, 0);
    gMaruBou(112, -20, 0, 0, 4, 10);
    gBox(168, -30, 0, 2, 1, 6, 20, 0, 0, 0);
    gMaruBou(112, -30, 0, 0, 4, 10);
    gMaruBou(112, -40, 0, 0, 15, 1);
    gMaruBou(112, -40, 0, 0, 5, 2);
    gMaruBou(112.009f, -40, 30, 0, 8, 1);
    gLever3D(1.9002f, -39.7f, 1, -1, 180, 30, 7.3f, 4.5f);
    gRED(-1, -41, 30, 0, 10);
}

}  // namespace sprocket_drive_general
