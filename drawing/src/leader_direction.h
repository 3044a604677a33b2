#pragma once

namespace drawing {

// Direction in degrees of a leader code: 1 to 4 are the four slants, any
// other code is the angle itself.
inline double leaderDirection(double code) {
    if (code == 1) return 60;
    if (code == 2) return 120;
    if (code == 3) return 240;
    if (code == 4) return 300;
    return code;
}

}  // namespace drawing
