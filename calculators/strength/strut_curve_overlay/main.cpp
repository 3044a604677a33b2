// strut_curve_overlay: the allowable load of a round bar column over its
// length by five buckling rules, on one log-log graph.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "strut_curve_overlay.h"

int main(int argc, char** argv) {
    using namespace strut_curve_overlay;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
