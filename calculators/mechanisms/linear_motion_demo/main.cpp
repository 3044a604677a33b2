// linear_motion_demo: the slider-guided straight-line linkage, stepped over
// two ratios and drawn figure by figure, with a read-me page of three
// sample linkages.
#include <string>

#include "fw/state.h"
#include "linear_motion_demo.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace linear_motion_demo;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
