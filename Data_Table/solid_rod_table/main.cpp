// solid_rod_table: the round bars (Maru_) on one page.
#include "solid_rod_table.h"
#include "fw/state.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"solid_rod_table", &solid_rod_table::Form1, fw::stateDump});
}
