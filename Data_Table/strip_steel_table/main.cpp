// strip_steel_table: the flat bars (Fbar_), four pages of three seconds.
#include "strip_steel_table.h"
#include "fw/state.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"strip_steel_table", &strip_steel_table::Form1, fw::stateDump});
}
