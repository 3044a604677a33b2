// cone_roller_table: the tapered roller bearings, five pages of three seconds.
#include "cone_roller_table.h"
#include "fw/state.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"cone_roller_table", &cone_roller_table::Form1, fw::stateDump});
}
