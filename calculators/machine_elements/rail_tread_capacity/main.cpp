// rail_tread_capacity: the allowable load of a steel wheel on a steel rail.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "rail_tread_capacity.h"

int main(int argc, char** argv) {
    using namespace rail_tread_capacity;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
