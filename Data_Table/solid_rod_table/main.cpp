// solid_rod_table: the round bars (Maru_) on one page.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "solid_rod_table.h"

int main(int argc, char** argv) {
    using namespace solid_rod_table;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
