// sprocket_rating_curve: the transmission capacity of an RS roller chain
// and its comparison with the power its allowable load carries.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "sprocket_rating_curve.h"

int main(int argc, char** argv) {
    using namespace sprocket_rating_curve;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
