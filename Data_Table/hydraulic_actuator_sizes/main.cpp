// hydraulic_actuator_sizes: the hydraulic-cylinder catalog, six construction
// types, each page with its dimensioned figure.
#include "fw/state.h"
#include "hydraulic_actuator_sizes.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv,
                               {"hydraulic_actuator_sizes", &hydraulic_actuator_sizes::Form1, fw::stateDump});
}
