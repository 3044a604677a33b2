// box_tube_table: the square pipes (PipeS_) on one page.
#include "box_tube_table.h"
#include "fw/state.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"box_tube_table", &box_tube_table::Form1, fw::stateDump});
}
