// multi_series_fitter: formulas for several Y series over one list of X.
#include <string>

#include "fw/state.h"
#include "multi_series_fitter.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace multi_series_fitter;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
