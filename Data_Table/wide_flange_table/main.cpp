// wide_flange_table: the H-sections (Hsteel_) on one page.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "wide_flange_table.h"

int main(int argc, char** argv) {
    using namespace wide_flange_table;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
