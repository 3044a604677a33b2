// groove_medium_table: the 6300-series deep-groove ball bearings on one page.
#include <string>

#include "fw/state.h"
#include "groove_medium_table.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace groove_medium_table;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
