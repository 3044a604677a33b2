// wide_flange_table: the H-sections (Hsteel_) on one page.
#include "wide_flange_table.h"
#include "fw/state.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"wide_flange_table", &wide_flange_table::Form1, fw::stateDump});
}
