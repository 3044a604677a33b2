// What this program's lift actuator window is made of: a heavier duty, the
// table's captions placed otherwise, the page mark with the screw list and
// the strand buttons in a frame.
#include "platform_screw_window/platform_window.h"
#include "program.h"

namespace platform_screw_strand {
namespace {

const platform_screw_window::PlatformParams& params() {
    static const platform_screw_window::PlatformParams kParams{
        .program = kProgram,
        .loadDefault = "7100",
        .strokeDefault = "200",
        .reciprocationsDefault = "10000",
        .designationHeading = "呼び",
        .groupCaptions = {{"寿命", 9}, {"ﾅｯﾄ", 13, -2}, {"ﾌﾗﾝｼﾞ", 15, -3}},
        .notesAbove = 9,
        .markWithList = true,
        .chainTitle = {15, 141},
        .chainFactor = {86, 136},
        .strandButtons = "optSitei",
        .strandFrame = "fraSitei",
        .strandKey = "optSitei",
    };
    return kParams;
}

}  // namespace

pm::Page Form1("Form1", [](pm::Page& p) { platform_screw_window::design(p, params()); });

}  // namespace platform_screw_strand
