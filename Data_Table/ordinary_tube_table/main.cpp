// ordinary_tube_table: the SGP pipes (Sgp_) on one page.
#include "ordinary_tube_table.h"
#include "fw/state.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"ordinary_tube_table", &ordinary_tube_table::Form1, fw::stateDump});
}
