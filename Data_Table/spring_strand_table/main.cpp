// spring_strand_table: the spring wire table (SWP_), two pages of three seconds.
#include "fw/state.h"
#include "qtfront/run.h"
#include "spring_strand_table.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"spring_strand_table", &spring_strand_table::Form1, fw::stateDump});
}
