// loader_geometry_hunt: the link ratios of a four-bar loading linkage that
// turns a work piece from lying flat to standing steeply.
#include <string>

#include "fw/state.h"
#include "loader_geometry_hunt.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace loader_geometry_hunt;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
