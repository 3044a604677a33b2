// span_load_checker: every size of a steel family checked on a beam on two supports.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "span_load_checker.h"

int main(int argc, char** argv) {
    using namespace span_load_checker;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
