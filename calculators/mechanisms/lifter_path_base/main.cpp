// lifter_path_base: the bent extended-coupler ratio search, with the stroke and link angle taking their defaults on an
// empty Enter.
#include <string>

#include "bent_search_window/bent_search_window.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace bent_search_window;
    useVariant(lifter_path_base::program());
    return qtfront::runProgram(argc, argv, {std::string(variant().program.name), &Form1, fw::stateDump});
}
