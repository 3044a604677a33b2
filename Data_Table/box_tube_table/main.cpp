// box_tube_table: the square pipes (PipeS_) on one page.
#include <string>

#include "box_tube_table.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace box_tube_table;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
