// rolled_trough_table: the channels (Chan_) on one page.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "rolled_trough_table.h"

int main(int argc, char** argv) {
    using namespace rolled_trough_table;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
