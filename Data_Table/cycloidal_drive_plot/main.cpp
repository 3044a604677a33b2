// cycloidal_drive_plot: the maker's cycloidal reducers as tables and graphs.
#include "cycloidal_drive_plot.h"
#include "fw/state.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"cycloidal_drive_plot", &cycloidal_drive_plot::Form1, fw::stateDump});
}
