// decade_grid_plotter: measured points on log-log axes of a chosen size.
#include <string>

#include "decade_grid_plotter.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace decade_grid_plotter;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
