// groove_series_table: the six deep-groove ball-bearing series and the
// bearing lock nuts, seven pages of three seconds.
#include <string>

#include "fw/state.h"
#include "groove_series_table.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace groove_series_table;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
