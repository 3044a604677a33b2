// lifter_path_ranked: the extended-coupler linkage swept over its ratios,
// the candidates judged by the straightness of their path and listed by rank.
#include <string>

#include "fw/state.h"
#include "lifter_path_window/window.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace lifter_path_ranked;
    lifter_path_window::configure({kProgram, true});
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &lifter_path_window::Form1, fw::stateDump});
}
