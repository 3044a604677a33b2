// slider_drive_sizer: the motor of a slider-crank drive that moves a work
// to and fro along a horizontal or vertical guide.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "slider_drive_sizer.h"

int main(int argc, char** argv) {
    using namespace slider_drive_sizer;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
