// cupped_washer_table: the light-load and heavy-load disc springs, two pages.
#include "cupped_washer_table.h"
#include "fw/state.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"cupped_washer_table", &cupped_washer_table::Form1, fw::stateDump});
}
