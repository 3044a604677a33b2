// wheel_rim_fatigue: the life of the outer ring of a deep-groove ball
// bearing that runs as a wheel.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "wheel_rim_fatigue.h"

int main(int argc, char** argv) {
    using namespace wheel_rim_fatigue;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
