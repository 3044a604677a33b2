// torque_chart_metric: the torque-diameter chart in SI units (N*m, N/mm^2).
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace torque_chart_metric;
    return qtfront::runProgram(argc, argv,
                               {std::string(kProgram.name), &torque_chart::window(kProgram, kEdition), fw::stateDump});
}
