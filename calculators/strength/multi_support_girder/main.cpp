// multi_support_girder: the continuous beam on 3 to 6 supports.
#include <string>

#include "fw/state.h"
#include "multi_support_girder.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace multi_support_girder;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
