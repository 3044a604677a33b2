// GD_2: the weight and GD^2 formulas of twelve solid shapes, shown one
// after the other at a chosen display time.
#include <string>

#include "fw/state.h"
#include "gd_2.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace gd_2;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
