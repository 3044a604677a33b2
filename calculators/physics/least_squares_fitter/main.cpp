// least_squares_fitter: formulas fitted to measured points by least squares.
#include <string>

#include "fw/state.h"
#include "least_squares_fitter.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace least_squares_fitter;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
