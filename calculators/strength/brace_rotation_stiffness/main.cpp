// brace_rotation_stiffness: the twist of the tie members joining two lift
// arms under a torque.
#include <string>

#include "brace_rotation_stiffness.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace brace_rotation_stiffness;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
