// groove_light_table: the 6200-series deep-groove ball bearings on one page.
#include "groove_light_table.h"
#include "fw/state.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"groove_light_table", &groove_light_table::Form1, fw::stateDump});
}
