// cogwheel_catalog_view: the maker's stock helical gears, twenty pages.
#include "cogwheel_catalog_view.h"
#include "fw/state.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"cogwheel_catalog_view", &cogwheel_catalog_view::Form1, fw::stateDump});
}
