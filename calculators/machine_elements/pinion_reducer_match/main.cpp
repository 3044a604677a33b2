// pinion_reducer_match: a stock helical gear pair for a driven shaft and
// the flange-mounted brake-motor cycloidal reducer that drives its pinion.
#include <string>

#include "fw/state.h"
#include "pinion_reducer_match.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace pinion_reducer_match;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
