// flexure_case_workbench: beam cases by textbook formulas and beams under
// lists of loads, in gravitational units.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "windows.h"

int main(int argc, char** argv) {
    using namespace flexure_case_workbench;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
