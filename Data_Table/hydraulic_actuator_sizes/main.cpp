// hydraulic_actuator_sizes: the hydraulic-cylinder catalog, six construction
// types, each page with its dimensioned figure.
#include <string>

#include "fw/state.h"
#include "hydraulic_actuator_sizes.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace hydraulic_actuator_sizes;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
