// cogwheel_catalog_view: the maker's stock helical gears, twenty pages.
#include <string>

#include "cogwheel_catalog_view.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace cogwheel_catalog_view;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
