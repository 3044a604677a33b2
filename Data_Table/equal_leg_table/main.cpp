// equal_leg_table: the equal-leg angles (Angle_) on one page.
#include "equal_leg_table.h"
#include "fw/state.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"equal_leg_table", &equal_leg_table::Form1, fw::stateDump});
}
