// gravity_droop_chart: how long a bare steel section may be before its own
// weight bends it 1 mm or 200 mm.
#include <string>

#include "fw/state.h"
#include "gravity_droop_chart.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace gravity_droop_chart;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
