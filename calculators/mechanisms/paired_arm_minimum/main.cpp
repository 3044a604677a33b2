// paired_arm_minimum: the double link with the smallest rod ratio that works.
#include <string>

#include "fw/state.h"
#include "paired_arm_window/paired_arm_window.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace paired_arm_window;
    useVariant(smallestVariant());
    return qtfront::runProgram(argc, argv, {std::string(variant().program.name), &Form1, fw::stateDump});
}
