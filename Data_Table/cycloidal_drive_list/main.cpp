// cycloidal_drive_list: the flange-mounted cycloidal reducers with brake motor.
#include "cycloidal_drive_list.h"
#include "fw/state.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"cycloidal_drive_list", &cycloidal_drive_list::Form1, fw::stateDump});
}
