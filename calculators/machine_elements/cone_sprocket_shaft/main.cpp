// cone_sprocket_shaft: the pair of tapered roller bearings of a sprocket shaft that reaches the
// required life.
#include <string>

#include "cone_sprocket_shaft.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace cone_sprocket_shaft;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
