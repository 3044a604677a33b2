// cone_duo_endurance: the combined life of a chosen pair of tapered roller bearings.
#include <string>

#include "cone_duo_endurance.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace cone_duo_endurance;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
