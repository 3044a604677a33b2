// What this program's stroke-screw window is made of.
#include "program.h"
#include "stroke_spindle_window/stroke_window.h"

namespace stroke_spindle_sizer {
namespace {

const stroke_spindle_window::StrokeParams& params() {
    static const stroke_spindle_window::StrokeParams kParams{
        .program = kProgram,
        .title = "機械要素　　( 重力 単位 )",
    };
    return kParams;
}

}  // namespace

pm::Page Form1("Form1", [](pm::Page& p) { stroke_spindle_window::design(p, params()); });

}  // namespace stroke_spindle_sizer
