/*
 * Sets the step and range of the scroll bar vscN and flags the time in which its range is being
 * changed.
 */
#include "speed_bar.h"

#include "pm/page.h"
#include "sprocket_rating_curve.h"

namespace sprocket_rating_curve {

namespace {

bool rangeMoving = false;

}  // namespace

void setSpeedStep() {
    static const int steps[] = {1, 5, 10, 50};
    pm::Control* bar = Form1.find("vscN");
    if (!bar) return;
    for (int i = 0; i <= 3; ++i)
        if (const pm::Control* o = Form1.find("optVsc", i); o && o->value() != 0) bar->setSmallChange(steps[i]);
}

void setSpeedRange(float nMin, float nMax) {
    pm::Control* bar = Form1.find("vscN");
    if (!bar) return;
    // The destructor clears the flag on every way out, so later changes of the bar are not taken
    // for range moves.
    struct Moving {
        Moving() { rangeMoving = true; }
        ~Moving() { rangeMoving = false; }
    } moving;
    bar->setMin(static_cast<int>(nMax));
    bar->setMax(static_cast<int>(nMin));
}

bool speedRangeMoving() { return rangeMoving; }

}  // namespace sprocket_rating_curve
