// sprocket_torque_sizing: roller chains for a required torque on the driven
// sprocket, one candidate per strand count, and the drive laid out for a
// chosen candidate.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "sprocket_torque_sizing.h"

int main(int argc, char** argv) {
    using namespace sprocket_torque_sizing;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
