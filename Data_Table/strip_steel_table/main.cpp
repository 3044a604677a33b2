// strip_steel_table: the flat bars (Fbar_), four pages of three seconds.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "strip_steel_table.h"

int main(int argc, char** argv) {
    using namespace strip_steel_table;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
