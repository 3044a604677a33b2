// cone_roller_table: the tapered roller bearings, five pages of three seconds.
#include <string>

#include "cone_roller_table.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace cone_roller_table;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
