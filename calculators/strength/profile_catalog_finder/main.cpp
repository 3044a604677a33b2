// profile_catalog_finder: the catalog sections that meet a required Ix, Zx
// and slenderness.
#include <string>

#include "fw/state.h"
#include "profile_catalog_finder.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace profile_catalog_finder;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
