// stroke_spindle_sizer: rolled ball screws for a stroke, a load and a number of
// reciprocations, with the motor they need.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace stroke_spindle_sizer;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
