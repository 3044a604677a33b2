// multibar_given_dims: a multi-bar linkage of given dimensions turned
// through one revolution of its crank.
#include <string>

#include "fw/state.h"
#include "multibar_given_dims.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace multibar_given_dims;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
