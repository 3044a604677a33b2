#pragma once
#include <array>
#include <vector>

#include "bent_coupler/linkage.h"
#include "pm/page.h"

// The animation window of an adopted candidate: the transfer machine in
// real millimetres, drawn in all steps or animated from the start to the
// end of the stroke and back.
namespace bent_search_window {

// The page, named "Form2".
extern pm::Page AnimationForm;

// Loads (when needed) and shows the window with the stroke in box 0 and the
// adopted row's columns 1..16 in boxes 1..16. Nothing is drawn until an
// option of "表示" is chosen.
void openAnimationWindow(float stroke, const std::array<float, 17>& values);
// Unloads the window when it is open (a new search made its row stale).
void closeAnimationWindow();

// The tracer positions the last all-steps drawing stored.
const std::vector<bent_coupler::Point>& allStepsPath();

}  // namespace bent_search_window
