#pragma once
#include <string_view>

#include "pm/page.h"

// What the window's pieces share: the choices made so far and the control
// helpers on Form1.
namespace section_mass_tally {

struct Choices {
    int kind = 0;       // 1 commercial section, 2 plain shape
    int family = 0;     // 1..11, optKatakou
    int thickness = 0;  // 1..9, optT
    int width = 0;      // 1.., optB
    int row = 0;        // 1..41, optYobi: the catalog row
    int material = 0;   // 1..7, optMat
    int shape = 0;      // 1..7, optShape
};
extern Choices choices;

// Pitch of the options in a frame, and the top of the first one.
inline constexpr double kPitch = 4.1, kFirst = 4;

pm::Control* find(std::string_view name, int index = -1);
void show(std::string_view name, bool visible, int index = -1);
// The frame shown, its caption red while it waits for a choice, else black.
void waiting(std::string_view frame, bool red);
// Options first..last of a group set off.
void unset(std::string_view name, int first, int last);

}  // namespace section_mass_tally
