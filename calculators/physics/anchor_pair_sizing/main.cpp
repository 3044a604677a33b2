// anchor_pair_sizing: ten power laws through one reference point over a
// series of standard sizes.
#include <string>

#include "anchor_pair_sizing.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace anchor_pair_sizing;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
