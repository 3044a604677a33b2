// hub_lock_dimensions: the JIS parallel keys, their lengths and a keyed shaft.
#include "fw/state.h"
#include "hub_lock_dimensions.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"hub_lock_dimensions", &hub_lock_dimensions::Form1, fw::stateDump});
}
