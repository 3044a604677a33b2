// coldformed_profile_table: the light-gauge channels (Mizo_) on one page.
#include <string>

#include "coldformed_profile_table.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace coldformed_profile_table;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
