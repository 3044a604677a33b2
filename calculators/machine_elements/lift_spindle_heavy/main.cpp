// lift_spindle_heavy: rolled ball screws for a high load over a short
// stroke, listed by life, with the support bearings and the shaft end of an
// adopted screw.
#include <string>

#include "fw/state.h"
#include "lift_spindle_heavy.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace lift_spindle_heavy;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
