// groove_extralight_table: the 6000-series deep-groove ball bearings on one page.
#include <string>

#include "fw/state.h"
#include "groove_extralight_table.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace groove_extralight_table;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
