// paired_arm_sweep: the rod ratio of a double link swept from 0.8 to 1.5, every design drawn as a motion study.
#include <string>

#include "fw/state.h"
#include "paired_arm_window/paired_arm_window.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace paired_arm_window;
    useVariant(sweepVariant());
    return qtfront::runProgram(argc, argv, {std::string(variant().program.name), &Form1, fw::stateDump});
}
