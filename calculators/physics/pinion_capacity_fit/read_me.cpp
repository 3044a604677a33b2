/*
 * Passes this program's layout options to the shared curve-fitting read-me writer, with samples
 * and report switched off.
 */
#include <string>

#include "curve_fitting/read_me_text.h"
#include "fw/state.h"
#include "fw/text.h"
#include "pinion_capacity_fit.h"

namespace pinion_capacity_fit {

void Read_Me() {
    curve_fitting::writeFittingReadMe({.x = 15, .headingColour = -.1f, .hasSamples = false, .report = nullptr});
}

}  // namespace pinion_capacity_fit
