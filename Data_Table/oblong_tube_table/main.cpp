// oblong_tube_table: the rectangular pipes (PipeC_) on one page.
#include "oblong_tube_table.h"
#include "fw/state.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"oblong_tube_table", &oblong_tube_table::Form1, fw::stateDump});
}
