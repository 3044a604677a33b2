// groove_duo_sizer: two deep-groove ball bearings for a shaft with a list of
// radial loads and one axial load.
#include <string>

#include "fw/state.h"
#include "groove_duo_sizer.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace groove_duo_sizer;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
