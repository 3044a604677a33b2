// hub_lock_dimensions: the JIS parallel keys, their lengths and a keyed shaft.
#include <string>

#include "fw/state.h"
#include "hub_lock_dimensions.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace hub_lock_dimensions;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
