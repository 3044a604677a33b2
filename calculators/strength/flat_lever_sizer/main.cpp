// flat_lever_sizer: the plate height of a flat steel cantilever arm for
// every commercial thickness.
#include <string>

#include "flat_lever_sizer.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace flat_lever_sizer;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
