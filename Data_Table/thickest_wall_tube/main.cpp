// thickest_wall_tube: the Sch 160 pipes (Sch160_) on one page.
#include "thickest_wall_tube.h"
#include "fw/state.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"thickest_wall_tube", &thickest_wall_tube::Form1, fw::stateDump});
}
