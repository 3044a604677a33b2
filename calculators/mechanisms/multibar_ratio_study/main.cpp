// multibar_ratio_study: the ratio study of the multi-bar linkage's last loop.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    multibar_ratio::useEdition(multibar_ratio_study::kEdition);
    return qtfront::runProgram(
        argc, argv, {std::string(multibar_ratio_study::kEdition.program.name), &multibar_ratio::Form1, fw::stateDump});
}
