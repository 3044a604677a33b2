// thickest_wall_tube: the Sch 160 pipes (Sch160_) on one page.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "thickest_wall_tube.h"

int main(int argc, char** argv) {
    using namespace thickest_wall_tube;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
