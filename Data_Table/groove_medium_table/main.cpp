// groove_medium_table: the 6300-series deep-groove ball bearings on one page.
#include "groove_medium_table.h"
#include "fw/state.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"groove_medium_table", &groove_medium_table::Form1, fw::stateDump});
}
