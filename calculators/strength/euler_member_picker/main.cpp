// euler_member_picker: steel sections for a long column by Euler's formula.
#include <string>

#include "euler_member_picker.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace euler_member_picker;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
