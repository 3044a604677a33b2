// cone_duo_search: the pair of tapered roller bearings that reaches the
// required life.
#include <string>

#include "cone_duo_search.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace cone_duo_search;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
