// lifter_path_sweep: the extended-coupler linkage swept over its ratios;
// every candidate drawn and recorded.
#include <string>

#include "fw/state.h"
#include "lifter_path_window/window.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace lifter_path_sweep;
    lifter_path_window::configure({kProgram, false});
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &lifter_path_window::Form1, fw::stateDump});
}
