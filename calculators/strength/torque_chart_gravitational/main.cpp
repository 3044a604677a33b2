// torque_chart_gravitational: the torque-diameter chart in gravitational units (kgf*m, kgf/mm^2).
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace torque_chart_gravitational;
    return qtfront::runProgram(argc, argv,
                               {std::string(kProgram.name), &torque_chart::window(kProgram, kEdition), fw::stateDump});
}
