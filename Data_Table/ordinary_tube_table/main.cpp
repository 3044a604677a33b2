// ordinary_tube_table: the SGP pipes (Sgp_) on one page.
#include <string>

#include "fw/state.h"
#include "ordinary_tube_table.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace ordinary_tube_table;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
