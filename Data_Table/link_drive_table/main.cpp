// link_drive_table: the maker's RS roller chains on one page.
#include <string>

#include "fw/state.h"
#include "link_drive_table.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace link_drive_table;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
