// rocker_swing_sizer: the loads of a crank-rocker drive swinging an arm
// with a heavy load to and fro.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "rocker_swing_sizer.h"

int main(int argc, char** argv) {
    using namespace rocker_swing_sizer;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
