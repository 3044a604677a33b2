// rated_torque_review: the stock helical gears' rated torque, tabulated and graphed.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "rated_torque_review.h"

int main(int argc, char** argv) {
    using namespace rated_torque_review;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
