// lifter_path_base: the bent extended-coupler ratio search, with the stroke and link angle taking their defaults on an
// empty Enter.
#include <string>

#include "fw/state.h"
#include "lifter_path_window/lifter_path_window.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace lifter_path_window;
    useVariant(lifter_path_base::program());
    return qtfront::runProgram(argc, argv, {std::string(variant().program.name), &Form1, fw::stateDump});
}
