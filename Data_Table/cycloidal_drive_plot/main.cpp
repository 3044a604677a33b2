// cycloidal_drive_plot: the maker's cycloidal reducers as tables and graphs.
#include <string>

#include "cycloidal_drive_plot.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace cycloidal_drive_plot;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
