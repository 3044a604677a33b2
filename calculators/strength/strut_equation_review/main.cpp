// strut_equation_review: the buckling rules for a round bar column side by
// side, for the four end conditions, as one table.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "strut_equation_review.h"

int main(int argc, char** argv) {
    using namespace strut_equation_review;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
