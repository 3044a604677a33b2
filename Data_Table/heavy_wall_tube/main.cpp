// heavy_wall_tube: the Sch 80 pipes (Sch80_) on one page.
#include "heavy_wall_tube.h"
#include "fw/state.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"heavy_wall_tube", &heavy_wall_tube::Form1, fw::stateDump});
}
