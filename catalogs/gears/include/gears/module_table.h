#pragma once
#include <string>
#include <vector>

#include "fw/table.h"

// A catalog table with a third index, the module index K: one checked
// rows x columns table per module. An index outside the bounds is a
// reported misuse that ends the program, never undefined behaviour.
namespace gears {

class ModuleTable {
public:
    // Rows 0..lastRow, columns 0..lastCol, modules firstModule..lastModule.
    ModuleTable(std::string name, int lastRow, int lastCol, int firstModule, int lastModule);

    float& operator()(int i, int j, int k) { return module(i, j, k)(i, j); }
    const float& operator()(int i, int j, int k) const { return module(i, j, k)(i, j); }

    bool contains(int i, int j, int k) const;
    int lastRow() const { return lastRow_; }
    int lastCol() const { return lastCol_; }
    int firstModule() const { return firstModule_; }
    int lastModule() const { return lastModule_; }
    const std::string& name() const { return name_; }
    // Every element zero (empty).
    void clear() {
        for (auto& m : modules_) m.clear();
    }

private:
    fw::Table2<float>& module(int i, int j, int k);
    const fw::Table2<float>& module(int i, int j, int k) const;
    [[noreturn]] void misuse(int i, int j, int k) const;

    std::string name_;
    int lastRow_, lastCol_, firstModule_, lastModule_;
    std::vector<fw::Table2<float>> modules_;
};

}  // namespace gears
