// axle_whirl_sizer: a solid shaft sized from its torque, with its critical
// speeds.
#include <string>

#include "axle_whirl_sizer.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace axle_whirl_sizer;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
