// equal_leg_table: the equal-leg angles (Angle_) on one page.
#include <string>

#include "equal_leg_table.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace equal_leg_table;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
