// endurance_factor_plot: the life factor of the omega-method buckling
// calculation over the required number of load cycles.
#include <string>

#include "endurance_factor_plot.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace endurance_factor_plot;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
