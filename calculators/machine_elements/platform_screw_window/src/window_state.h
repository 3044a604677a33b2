#pragma once
#include <string>
#include <string_view>

#include "platform_screw_window/platform_window.h"

// What the lift actuator window keeps between its routines (internal to the
// module).
namespace platform_screw_window::detail {

inline constexpr int kRows = 8;
inline constexpr int kLoadFactorOptions = 17;
inline constexpr int kStrandButtons = 6;

struct WindowState {
    pm::Page* form = nullptr;
    const PlatformParams* params = nullptr;
    float Kf = 0;  // 0 until a load factor is chosen
    Layout layout;
    Stages stages;
};

WindowState& state();
const PlatformParams& params();
pm::Page& form();
// The window's control, or null.
pm::Control* ctl(std::string_view name, int index = -1);
void show(std::string_view name, bool visible, int index = -1);
void focusEsc();
// Value of input row i.
float rowValue(int i);
// The time of one stroke on the scroll bar, s.
float strokeTime();
// The scroll bar's labels: the time, and the required life once a
// calculation has read the reciprocations.
void showStrokeTime();

// Whether input row i refuses the value v (message on Enter).
bool refused(int i, float v);

void Sousa(const std::string& key);
// After every accepted input or option: the next open item, or the
// calculation again once one has run.
void Inp_Chk_Next();

// The stages (stages.cpp).
void Print_R(bool adoptButtons);
void optUse_Click(int i);
void strand_Click(int k);
void cmdBea_Click();
void cmdDraw_Click();
// Takes the adoption and every later stage back (their buttons hidden).
void dropAdoption();

// The actuator on the second page (actuator_drawing.cpp).
void drawActuator();

// The handlers of the window, wired by its design.
void wire(pm::Page& p);

}  // namespace platform_screw_window::detail
