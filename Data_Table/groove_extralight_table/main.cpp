// groove_extralight_table: the 6000-series deep-groove ball bearings on one page.
#include "groove_extralight_table.h"
#include "fw/state.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"groove_extralight_table", &groove_extralight_table::Form1, fw::stateDump});
}
