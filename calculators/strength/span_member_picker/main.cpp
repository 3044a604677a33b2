// span_member_picker: the cheapest catalog section for a beam on two supports.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "span_member_picker.h"

int main(int argc, char** argv) {
    using namespace span_member_picker;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
