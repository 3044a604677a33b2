// What this program's stroke-screw window is made of: the load factor
// chosen by speed class, no support preset, the listing lower with fewer
// bands, the speed and motor lines left of the notes.
#include "program.h"
#include "stroke_spindle_window/stroke_window.h"

namespace stroke_spindle_factor {
namespace {

const stroke_spindle_window::StrokeParams& params() {
    static const stroke_spindle_window::StrokeParams kParams{
        .program = kProgram,
        .title = "ﾒｰｶｰ ボールねじ 選定　　( 重力 単位 )",
        .loadFactor = stroke_spindle_window::LoadFactor::Chosen,
        .presetSupport = 0,
        .menu4 = "　     Read Me",
        .tableY = 90,
        .bands = {0, .997f, .989f, .989f, .989f, .899f, .899f},
        .speedX = 60,
        .speedY = 65,
        .speedLineShowsKf = false,
    };
    return kParams;
}

}  // namespace

pm::Page Form1("Form1", [](pm::Page& p) { stroke_spindle_window::design(p, params()); });

}  // namespace stroke_spindle_factor
