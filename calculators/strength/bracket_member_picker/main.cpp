// bracket_member_picker: the cheapest catalog section for a cantilever.
#include <string>

#include "bracket_member_picker.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace bracket_member_picker;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
