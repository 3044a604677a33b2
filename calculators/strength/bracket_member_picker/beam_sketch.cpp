#include "bracket_member_picker.h"
#include "fw/text.h"
#include "section_selection/load_editor.h"

namespace bracket_member_picker {

void Beam_Sketch() {
    fw::Cls_Use_Cut();
    if (pm::Control* caption = Form1.find(section_selection::names::txmInp, 1)) caption->move(38, 18);
    if (pm::Control* box = Form1.find(section_selection::names::txtInp, 1)) box->move(59, 17);
    // The length row's dimension starts just right of the wall line.
    section_selection::drawCantileverSketch(20.5f);
}

}  // namespace bracket_member_picker
