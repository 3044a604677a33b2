/*
 * Words the out-of-range message from the box's trimmed text and both limits, leaves it in
 * Msg_Prompt and lets refuseInBox refuse and empty the box.
 */
#include "fw/range_refusal.h"

#include <string>

#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "pm/page.h"
#include "refusal.h"

namespace fw {

void refuseOutOfRange(pm::Control& box, std::string_view name, float low, float high) {
    Msg_Prompt = std::string(name) + " =  " + trimSpaces(box.text()) + "  です\r\r" + std::string(name) + " は " +
                 NumText(low) + " 〜 " + NumText(high) + " です";
    refuseInBox(&box, true);
}

}  // namespace fw
