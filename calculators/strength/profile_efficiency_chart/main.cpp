// profile_efficiency_chart: section modulus and moment of inertia per unit
// mass of the steel-section families, charted against the section height.
#include <string>

#include "fw/state.h"
#include "profile_efficiency_chart.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace profile_efficiency_chart;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
