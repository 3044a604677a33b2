// clevis_axle_sizer: the smallest standard pin for a load, held in a flange
// or carried between two side plates.
#include <string>

#include "clevis_axle_sizer.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace clevis_axle_sizer;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
