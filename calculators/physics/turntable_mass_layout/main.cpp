// turntable_mass_layout: mass, moment of inertia and GD^2 of the parts of a
// turntable about its swivel axis.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "turntable_mass_layout.h"

int main(int argc, char** argv) {
    using namespace turntable_mass_layout;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
