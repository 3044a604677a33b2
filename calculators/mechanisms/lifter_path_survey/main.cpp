// lifter_path_survey: the ratios of a bent extended-coupler linkage whose tracer carries a work piece along an almost
// straight, level stroke.
#include <string>

#include "bent_search_window/bent_search_window.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace bent_search_window;
    useVariant(lifter_path_survey::program());
    return qtfront::runProgram(argc, argv, {std::string(variant().program.name), &Form1, fw::stateDump});
}
