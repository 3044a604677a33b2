/*
 * Provides a table with three indices by keeping one fw::Table2 per module, in order of k. Both
 * access operators go through module(), which checks all three indices before it selects a table;
 * a bad index is shown with the allowed bounds and ends the program.
 */
#include "gears/module_table.h"

#include "fw/messages.h"
#include "fw/number_text.h"

namespace gears {
namespace {

std::string bounds(int lo, int hi) { return fw::NumText(lo) + " To " + fw::NumText(hi); }

}  // namespace

// A last module below the first is stored as firstModule - 1, so 1 to -3 becomes 1 to 0: no table
// is made and contains() refuses every index.
ModuleTable::ModuleTable(std::string name, int lastRow, int lastCol, int firstModule, int lastModule)
    : name_(std::move(name)),
      lastRow_(lastRow),
      lastCol_(lastCol),
      firstModule_(firstModule),
      lastModule_(lastModule < firstModule ? firstModule - 1 : lastModule) {
    // Uses name_, because the parameter has already been moved from.
    for (int k = firstModule_; k <= lastModule_; ++k) modules_.emplace_back(name_, lastRow, lastCol);
}

bool ModuleTable::contains(int i, int j, int k) const {
    return i >= 0 && i <= lastRow_ && j >= 0 && j <= lastCol_ && k >= firstModule_ && k <= lastModule_;
}

fw::Table2<float>& ModuleTable::module(int i, int j, int k) {
    if (!contains(i, j, k)) misuse(i, j, k);
    // With modules 1 to 5, k = 3 is position 2. The check has to come first, as a k below
    // firstModule_ would wrap to a huge index.
    return modules_[static_cast<std::size_t>(k - firstModule_)];
}

const fw::Table2<float>& ModuleTable::module(int i, int j, int k) const {
    if (!contains(i, j, k)) misuse(i, j, k);
    return modules_[static_cast<std::size_t>(k - firstModule_)];
}

void ModuleTable::misuse(int i, int j, int k) const {
    fw::Msg_4("Index", name_ + "(" + fw::NumText(i) + ", " + fw::NumText(j) + ", " + fw::NumText(k) + ")", "Rows",
              bounds(0, lastRow_), "Columns", bounds(0, lastCol_), "Modules", bounds(firstModule_, lastModule_),
              "Table " + name_);
    fw::endProgram();
}

}  // namespace gears
