// rolled_trough_table: the channels (Chan_) on one page.
#include "rolled_trough_table.h"
#include "fw/state.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"rolled_trough_table", &rolled_trough_table::Form1, fw::stateDump});
}
