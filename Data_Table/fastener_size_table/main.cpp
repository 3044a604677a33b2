// fastener_size_table: bolt and nut dimensions and the stock bolt lengths.
#include <string>

#include "fastener_size_table.h"
#include "fw/state.h"
#include "program.h"
#include "qtfront/run.h"

int main(int argc, char** argv) {
    using namespace fastener_size_table;
    return qtfront::runProgram(argc, argv, {std::string(kProgram.name), &Form1, fw::stateDump});
}
