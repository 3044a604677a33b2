// pinion_capacity_fit: the stock helical gears' torque table turned into formulas.
#include <string>

#include "fw/state.h"
#include "pinion_capacity_fit.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace pinion_capacity_fit;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
