// feed_spindle_transfer: a rolled ball screw for a table moved back and
// forth horizontally or vertically, by life, buckling and critical speed.
#include <string>

#include "feed_spindle_transfer.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace feed_spindle_transfer;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
