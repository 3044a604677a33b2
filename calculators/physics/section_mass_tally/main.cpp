// section_mass_tally: the weight list of steel sections and plain shapes.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "section_mass_tally.h"

int main(int argc, char** argv) {
    using namespace section_mass_tally;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
