// race_seat_span: the housing seat width that carries a deep-groove ball
// bearing's static load rating.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "race_seat_span.h"

int main(int argc, char** argv) {
    using namespace race_seat_span;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
