#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "strut_chart/strut_window.h"

// What the strut window keeps between its routines (internal to the module).
namespace strut_chart::detail {

struct WindowState {
    pm::Page* form = nullptr;
    const StrutParams* params = nullptr;
    // Number of the adopted result row (the strut windows list none).
    int16_t useNo = 0;
    // Label of each curve of the last calculation, in size order.
    std::vector<std::string> labels;
    int curves = 0;
};

WindowState& state();
// The window's control, or null.
pm::Control* ctl(std::string_view name, int index = -1);
void show(std::string_view name, int index, bool visible);
void focusEsc();
// Value of input row i (0 when the window lacks it).
float rowValue(int i);
// The end factor N of the chosen end condition, read from its factor label.
float endFactor();
const StrutParams& params();
// Number of input rows.
int rowCount();
// The chosen end condition and its factor blue, the others black.
void colourEndConditions();
// The handlers of the window, wired by its design.
void wire(pm::Page& p, const StrutParams& params);

}  // namespace strut_chart::detail
