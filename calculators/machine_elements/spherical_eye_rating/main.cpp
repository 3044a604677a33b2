// spherical_eye_rating: the allowable static and dynamic loads of the
// catalog's rod ends for a speed and a safety factor, and a chosen size
// drawn to scale.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "spherical_eye_rating.h"

int main(int argc, char** argv) {
    using namespace spherical_eye_rating;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
