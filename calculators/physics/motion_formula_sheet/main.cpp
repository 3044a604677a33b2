// motion_formula_sheet: linear and rotary motion side by side on a formula
// sheet, and a trial window with a stepwise demonstration drawing.
#include <string>

#include "fw/state.h"
#include "motion_formula_sheet.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace motion_formula_sheet;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
