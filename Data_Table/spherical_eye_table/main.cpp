// spherical_eye_table: the maker's rod ends with their load formulas.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "spherical_eye_table.h"

int main(int argc, char** argv) {
    using namespace spherical_eye_table;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
