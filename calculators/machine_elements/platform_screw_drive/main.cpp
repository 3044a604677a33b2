// platform_screw_drive: a rolled ball screw for a lift cylinder driven through
// a roller chain, with its chain, support bearings and drawing.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace platform_screw_drive;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
