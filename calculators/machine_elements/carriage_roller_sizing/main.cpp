// carriage_roller_sizing: the wheel, bearings, tyre and pin of a carriage
// that runs back and forth on a rail, checked over the ball-bearing series.
#include <string>

#include "carriage_roller_sizing.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace carriage_roller_sizing;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
