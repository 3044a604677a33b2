// coldformed_profile_table: the light-gauge channels (Mizo_) on one page.
#include "coldformed_profile_table.h"
#include "fw/state.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"coldformed_profile_table", &coldformed_profile_table::Form1, fw::stateDump});
}
