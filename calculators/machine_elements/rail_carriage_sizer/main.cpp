// rail_carriage_sizer: the loads on the four guide blocks of a table on two
// rails, and the linear guides that carry them.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "rail_carriage_sizer.h"

int main(int argc, char** argv) {
    using namespace rail_carriage_sizer;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
