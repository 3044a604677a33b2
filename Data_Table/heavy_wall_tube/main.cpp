// heavy_wall_tube: the Sch 80 pipes (Sch80_) on one page.
#include <string>

#include "fw/state.h"
#include "heavy_wall_tube.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace heavy_wall_tube;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
