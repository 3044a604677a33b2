// さらばね: the load-deflection curves of the light or the heavy disc-spring
// series.
#include <string>

#include "disc_spring_chart.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace disc_spring_chart;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
