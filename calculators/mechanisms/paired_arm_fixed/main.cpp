// paired_arm_fixed: a double link designed for a given rod ratio.
#include <string>

#include "fw/state.h"
#include "paired_arm_window/paired_arm_window.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace paired_arm_window;
    useVariant(givenVariant());
    return qtfront::runProgram(argc, argv, {std::string(variant().program.name), &Form1, fw::stateDump});
}
