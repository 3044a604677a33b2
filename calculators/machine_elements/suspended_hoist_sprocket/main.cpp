// suspended_hoist_sprocket: roller chains of a hanging drive, a load lifted
// on chains by a geared motor, with the drive chain of the adopted reducer.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "suspended_hoist_sprocket.h"

int main(int argc, char** argv) {
    using namespace suspended_hoist_sprocket;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
