// link_drive_table: the maker's RS roller chains on one page.
#include "fw/state.h"
#include "link_drive_table.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"link_drive_table", &link_drive_table::Form1, fw::stateDump});
}
