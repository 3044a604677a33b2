// rail_carriage_table: the maker's linear guides in seven timed pages.
#include "fw/state.h"
#include "qtfront/run.h"
#include "rail_carriage_table.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"rail_carriage_table", &rail_carriage_table::Form1, fw::stateDump});
}
