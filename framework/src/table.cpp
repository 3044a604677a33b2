#include "fw/table.h"

#include "fw/messages.h"

namespace fw {
namespace {

std::string bounds(long lo, long hi) { return std::to_string(lo) + " To " + std::to_string(hi); }

}  // namespace

void tableIndexMisuse(const std::string& name, long i, long lo, long hi) {
    Msg_2("Index", name + "(" + std::to_string(i) + ")", "Bounds", bounds(lo, hi), "Table " + name);
    endProgram();
}

void tableIndexMisuse(const std::string& name, long i, long j, long rowLo, long rowHi, long colLo, long colHi) {
    Msg_3("Index", name + "(" + std::to_string(i) + ", " + std::to_string(j) + ")", "Rows", bounds(rowLo, rowHi),
          "Columns", bounds(colLo, colHi), "Table " + name);
    endProgram();
}

}  // namespace fw
