// twin_arm_trial: two equal arms joined like a knee push a load along a
// straight line; the far end's motion, the load force and the arm torque.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "twin_arm_trial.h"

int main(int argc, char** argv) {
    using namespace twin_arm_trial;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
