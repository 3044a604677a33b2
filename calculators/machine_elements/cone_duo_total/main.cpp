// cone_duo_total: the pair of tapered roller bearings chosen by their combined life, shown pair by pair, that reaches
// the required life.
#include <string>

#include "cone_duo_total.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace cone_duo_total;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
