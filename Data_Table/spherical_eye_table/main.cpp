// spherical_eye_table: the maker's rod ends with their load formulas.
#include "fw/state.h"
#include "qtfront/run.h"
#include "spherical_eye_table.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"spherical_eye_table", &spherical_eye_table::Form1, fw::stateDump});
}
