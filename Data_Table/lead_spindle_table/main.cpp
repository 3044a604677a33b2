// lead_spindle_table: the maker's rolled ball screws by outer diameter.
#include "fw/state.h"
#include "lead_spindle_table.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"lead_spindle_table", &lead_spindle_table::Form1, fw::stateDump});
}
