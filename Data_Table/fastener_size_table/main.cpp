// fastener_size_table: bolt and nut dimensions and the stock bolt lengths.
#include "fastener_size_table.h"
#include "fw/state.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    return qtfront::runProgram(argc, argv, {"fastener_size_table", &fastener_size_table::Form1, fw::stateDump});
}
