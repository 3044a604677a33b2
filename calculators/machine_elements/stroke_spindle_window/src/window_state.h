#pragma once
#include <string>
#include <string_view>

#include "stroke_spindle_window/stroke_window.h"

// What the stroke window keeps between its routines (internal to the module).
namespace stroke_spindle_window::detail {

struct WindowState {
    pm::Page* form = nullptr;
    const StrokeParams* params = nullptr;
    Results results;
};

WindowState& state();
const StrokeParams& params();
bool choosesFactor();
// The window's control, or null.
pm::Control* ctl(std::string_view name, int index = -1);
void show(std::string_view name, bool visible, int index = -1);
void focusEsc();
// Value of input row i.
float rowValue(int i);
// The time of one stroke on the scroll bar, s.
float strokeTime();
// Index of the support option set, 0 when none.
int selectedSupport();
// Sets an option from code as a click would, also when it is set already.
void select(std::string_view name, int index);

// The guidance of the window (its Sousa).
void Sousa(const std::string& key);
// After every accepted input or option: the next open item, or the
// calculation again once one has run.
void Inp_Chk_Next();
// The catalog's load factors by speed, a two-column table at (x, y).
void printLoadFactorTable(float x, float y, bool titledPrinter);
// The speed class of a mean speed: 0 slow (<= 0.25 m/s) .. 3 fast (> 2).
int speedClass(float V);

// The handlers of the window, wired by its design.
void wire(pm::Page& p);

}  // namespace stroke_spindle_window::detail
