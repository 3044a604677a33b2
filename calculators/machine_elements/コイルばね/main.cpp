// コイルばね: which spring wires make a helical spring of a given stroke and
// coil diameter within a force range, charted over the active turns.
#include <string>

#include "coil_spring_chart.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace coil_spring_chart;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
