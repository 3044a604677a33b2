// oblong_tube_table: the rectangular pipes (PipeC_) on one page.
#include <string>

#include "fw/state.h"
#include "oblong_tube_table.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace oblong_tube_table;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
