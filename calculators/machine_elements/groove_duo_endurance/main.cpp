// groove_duo_endurance: the lives of a chosen pair of deep-groove ball bearings.
#include <string>

#include "fw/state.h"
#include "groove_duo_endurance.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace groove_duo_endurance;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
