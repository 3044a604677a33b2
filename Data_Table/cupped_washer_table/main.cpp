// cupped_washer_table: the light-load and heavy-load disc springs, two pages.
#include <string>

#include "cupped_washer_table.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace cupped_washer_table;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
