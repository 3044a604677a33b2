// lead_spindle_table: the maker's rolled ball screws by outer diameter.
#include <string>

#include "fw/state.h"
#include "lead_spindle_table.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace lead_spindle_table;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
