// ring_indexer_layout: the layout drawing of an index table that carries
// work rings in eight dies.
#include <string>

#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"
#include "ring_indexer_layout.h"

int main(int argc, char** argv) {
    using namespace ring_indexer_layout;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
