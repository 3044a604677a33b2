#pragma once
#include <string>

#include "extended_coupler/ranked_pages.h"
#include "extended_coupler/sweeps.h"
#include "pm/page.h"

// What the window keeps between its events.
namespace lifter_path_window {

inline constexpr int kInputs = 10;

struct WindowState {
    float displayTime = 1;
    int calculations = 0;  // sweeps since the last reset
    int rows = 0;          // rows of the last sweep in D_
    int columns = 0;       // shown columns of those rows
    bool stopReplay = false;
    int replayed = 0;  // figures of the last replay
};
WindowState& state();
extended_coupler::RankedPages& pages();

// Control helpers on Form1.
void show(const std::string& name, bool visible, int index = -1);
void setText(const std::string& name, const std::string& text, int index = -1);
// A ratio as the progress boxes show it: a leading "0" before the point below 1.
std::string ratioText(float v);

// The figure of one candidate: path, chord and the pivot circles; the sweep
// adds the crank arc (and the plain sweep its note), a replay does not.
void drawCandidate(const extended_coupler::Candidate& c, bool sweeping);

}  // namespace lifter_path_window
