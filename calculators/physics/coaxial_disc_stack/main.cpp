// coaxial_disc_stack: mass, moment of inertia and GD^2 of a body of coaxial
// cylinders, discs and tubes.
#include <string>

#include "coaxial_disc_stack.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace coaxial_disc_stack;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
