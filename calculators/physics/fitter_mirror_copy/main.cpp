// fitter_mirror_copy: least_squares_fitter under a second executable name.
// The program names itself least_squares_fitter in its caption and printed
// header; its file date is this executable's.
#include "fw/state.h"
#include "least_squares_fitter.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"fitter_mirror_copy", &least_squares_fitter::Form1, fw::stateDump});
}
