// strip_variant_table: the second flat-bar list (FbarL_), four pages of three seconds.
#include "strip_variant_table.h"
#include "fw/state.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"strip_variant_table", &strip_variant_table::Form1, fw::stateDump});
}
