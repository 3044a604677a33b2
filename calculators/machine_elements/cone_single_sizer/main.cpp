// cone_single_sizer: the first tapered roller bearing of the catalog that
// reaches a required life under a radial and an axial load.
#include <string>

#include "cone_single_sizer.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace cone_single_sizer;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
