/*
 * Ends the program after a message that names the table, the index asked for and the bounds it had
 * to keep, for a single index or for a row and column pair.
 */
#include "fw/table.h"

#include "fw/messages.h"
#include "fw/number_text.h"

namespace fw {
namespace {

std::string bounds(long lo, long hi) { return fw::NumText(lo) + " To " + fw::NumText(hi); }

}  // namespace

void tableIndexMisuse(const std::string& name, long i, long lo, long hi) {
    Msg_2("Index", name + "(" + fw::NumText(i) + ")", "Bounds", bounds(lo, hi), "Table " + name);
    endProgram();
}

void tableIndexMisuse(const std::string& name, long i, long j, long rowLo, long rowHi, long colLo, long colHi) {
    Msg_3("Index", name + "(" + fw::NumText(i) + ", " + fw::NumText(j) + ")", "Rows", bounds(rowLo, rowHi), "Columns",
          bounds(colLo, colHi), "Table " + name);
    endProgram();
}

}  // namespace fw
