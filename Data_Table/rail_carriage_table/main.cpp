// rail_carriage_table: the maker's linear guides in seven timed pages.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "rail_carriage_table.h"

int main(int argc, char** argv) {
    using namespace rail_carriage_table;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
