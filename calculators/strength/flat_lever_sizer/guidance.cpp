/*
 * Holds the operating hints of the window and shows the one chosen by a key such as "End_Inp" or
 * "End".
 */
#include <string>

#include "flat_lever_sizer.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "fw/state.h"

namespace flat_lever_sizer {
namespace {

const fw::GuideTable& table() {
    // Built on first use, so it does not depend on Form1, defined elsewhere, being initialised
    // earlier.
    static const fw::GuideTable kTable{
        .entries =
            {
                fw::inputRowGuide(Form1),
                fw::toCalculateGuide(),
                fw::toMenuGuide(),
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(table(), key); }

}  // namespace flat_lever_sizer
