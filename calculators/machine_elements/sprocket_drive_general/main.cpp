// sprocket_drive_general: a roller-chain drive from a geared motor's
// sprocket to a driven shaft, for a load torque and speed.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "sprocket_drive_general.h"

int main(int argc, char** argv) {
    using namespace sprocket_drive_general;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
