// groove_series_table: the six deep-groove ball-bearing series and the
// bearing lock nuts, seven pages of three seconds.
#include "groove_series_table.h"
#include "fw/state.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"groove_series_table", &groove_series_table::Form1, fw::stateDump});
}
