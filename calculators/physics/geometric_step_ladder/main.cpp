// geometric_step_ladder: the preferred numbers R5 to R40 from 1 to 10.
#include <string>

#include "fw/state.h"
#include "geometric_step_ladder.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace geometric_step_ladder;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
