#pragma once

namespace pm {
class Control;
}

namespace fw {

// The framework's refusal of a typed value, Msg_Prompt holding its words:
// the message with the request for a proper value, then the box (emptied
// when asked) takes the focus in the focus colour.
void refuseInBox(pm::Control* box, bool empty);

}  // namespace fw
