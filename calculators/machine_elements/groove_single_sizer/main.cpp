// groove_single_sizer: the first deep-groove ball bearing of each of the
// series 60, 62 and 63 that carries a radial and an axial load for the
// required life.
#include <string>

#include "fw/state.h"
#include "groove_single_sizer.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace groove_single_sizer;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
