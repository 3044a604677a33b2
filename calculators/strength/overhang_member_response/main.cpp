// overhang_member_response: every size of a steel family checked on a cantilever.
#include <string>

#include "fw/state.h"
#include "overhang_member_response.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace overhang_member_response;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
