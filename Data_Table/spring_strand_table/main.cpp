// spring_strand_table: the spring wire table (SWP_), two pages of three seconds.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "spring_strand_table.h"

int main(int argc, char** argv) {
    using namespace spring_strand_table;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
