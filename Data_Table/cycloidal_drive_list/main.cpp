// cycloidal_drive_list: the flange-mounted cycloidal reducers with brake motor.
#include <string>

#include "cycloidal_drive_list.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace cycloidal_drive_list;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
