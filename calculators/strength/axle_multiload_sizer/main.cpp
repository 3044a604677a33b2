// axle_multiload_sizer: the smallest standard shaft for loads in two planes.
#include <string>

#include "axle_multiload_sizer.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace axle_multiload_sizer;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
